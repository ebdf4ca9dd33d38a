#pragma once

#include "Classes/Data/AchievementHelper.h"
#include "Classes/FSM/Game_State/State_Shop.h"

inline constexpr Shop kArmorShop{
    .location = location_type::ArmorShop,
    .stage = Stage::ArmorShop,
    .building = 6,
    .category = 1,
    .firstSlot = 2,
    .lastSlot = 4,
    .salesQuest = QuestType::kArmorSold,
    .nothingFoundLog = 13,
    .enterTrace = "进入防具商店",
    .buyTrace = "购买防具",
    .consignTrace = "寄卖防具",
    .leaveTrace = "离开防具商店",
};

using InArmorShop = InShop<kArmorShop>;
using InArmorShop_SaleResult = InShop_SaleResult<kArmorShop>;
using InArmorShop_Buy = InShop_Buy<kArmorShop>;
using InArmorShop_Sale = InShop_Sale<kArmorShop>;
using OutArmorShop = OutShop<kArmorShop>;
using ArmorSortHelper = ShopSortHelper<kArmorShop>;
