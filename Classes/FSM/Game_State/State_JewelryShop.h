#pragma once

#include "Classes/FSM/Game_State/State_Shop.h"

using InJewelryShop = InShop<kJewelryShop>;
using InJewelryShop_SaleResult = InShop_SaleResult<kJewelryShop>;
using InJewelryShop_Buy = InShop_Buy<kJewelryShop>;
using InJewelryShop_Sale = InShop_Sale<kJewelryShop>;
using OutJewelryShop = OutShop<kJewelryShop>;
using JewelrSortHelper = ShopSortHelper<kJewelryShop>;
