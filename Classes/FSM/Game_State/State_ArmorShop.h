#pragma once

#include "Classes/FSM/Game_State/State_Shop.h"

using InArmorShop = InShop<kArmorShop>;
using InArmorShop_SaleResult = InShop_SaleResult<kArmorShop>;
using InArmorShop_Buy = InShop_Buy<kArmorShop>;
using InArmorShop_Sale = InShop_Sale<kArmorShop>;
using OutArmorShop = OutShop<kArmorShop>;
using ArmorSortHelper = ShopSortHelper<kArmorShop>;
