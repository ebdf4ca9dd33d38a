#pragma once

#include "Classes/Data/AchievementHelper.h"
#include "Classes/FSM/Game_State/State_Shop.h"

inline constexpr Shop kJewelryShop{
    .location = location_type::JewelryShop,
    .stage = Stage::JewelryShop,
    .building = 7,
    .category = 2,
    .firstSlot = 5,
    .lastSlot = 6,
    .salesQuest = QuestType::kJewelrySold,
    .nothingFoundLog = 28,
    .enterTrace = "进入首饰商店",
    .buyTrace = "购买首饰",
    .consignTrace = "寄卖首饰",
    .leaveTrace = "离开首饰商店",
};

using InJewelryShop = InShop<kJewelryShop>;
using InJewelryShop_SaleResult = InShop_SaleResult<kJewelryShop>;
using InJewelryShop_Buy = InShop_Buy<kJewelryShop>;
using InJewelryShop_Sale = InShop_Sale<kJewelryShop>;
using OutJewelryShop = OutShop<kJewelryShop>;
using JewelrSortHelper = ShopSortHelper<kJewelryShop>;
