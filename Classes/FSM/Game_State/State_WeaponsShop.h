#pragma once

#include "Classes/Data/AchievementHelper.h"
#include "Classes/FSM/Game_State/State_Shop.h"

inline constexpr Shop kWeaponsShop{
    .location = location_type::WeaponShop,
    .stage = Stage::WeaponShop,
    .building = 5,
    .category = 0,
    .firstSlot = 1,
    .lastSlot = 1,
    .salesQuest = QuestType::kWeaponsSold,
    .nothingFoundLog = 33,
    .enterTrace = "进入武器商店",
    .buyTrace = "购买武器",
    .consignTrace = "寄卖武器",
    .leaveTrace = "离开武器商店",
};

using InWeaponsShop = InShop<kWeaponsShop>;
using InWeaponsShop_SaleResult = InShop_SaleResult<kWeaponsShop>;
using InWeaponsShop_Buy = InShop_Buy<kWeaponsShop>;
using InWeaponsShop_Sale = InShop_Sale<kWeaponsShop>;
using OutWeaponsShop = OutShop<kWeaponsShop>;
using WeaponsSortHelper = ShopSortHelper<kWeaponsShop>;
