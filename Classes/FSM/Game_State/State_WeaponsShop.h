#pragma once

#include "Classes/FSM/Game_State/State_Shop.h"

using InWeaponsShop = InShop<kWeaponsShop>;
using InWeaponsShop_SaleResult = InShop_SaleResult<kWeaponsShop>;
using InWeaponsShop_Buy = InShop_Buy<kWeaponsShop>;
using InWeaponsShop_Sale = InShop_Sale<kWeaponsShop>;
using OutWeaponsShop = OutShop<kWeaponsShop>;
using WeaponsSortHelper = ShopSortHelper<kWeaponsShop>;
