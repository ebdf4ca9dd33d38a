/*
 * Turns the town's trade into experience for its residents, and their levels into bonuses. The
 * CalExp methods price a piece of work with rates from the tuning and pass it through Gain to
 * UpdateNpcExp, which stores the limited total, refreshes the progress or the level, and posts the
 * event. The bonus methods read the other way: they look up the resident's level in DataManager
 * and add up the matching buffs of its configuration row. A gain can therefore change the bonus
 * that a later call returns, so a caller that needs the old value reads it first.
 */
#include "Classes/Data/NpcBufferHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/View/TownView.h"
#include "engine/base/Events.h"

namespace {

// The weapon shop's bonuses to manufacture. The other two shops' follow, in the same order.
enum ShopBonus { kBatchSize = 6, kQualityChance, kMakingTime, kResearchPoints, kMakingCost };
// The step from one shop's bonus types to the next: the armor shop's batch size is 6 + (6 - 5) * 5
// = 11, and the jewelry shop's making cost is 10 + (7 - 5) * 5 = 20, just below the first of the
// later NpcBonus types.
constexpr int kBonusesPerShop = 5;

// What a resident learns from each kind of work: by the gold it brings, or by a lesson whose
// worth falls with the resident's lead over the work's level.
const Tuning::Constant kOrderExp{"World.GoldE"_tuning};
const Tuning::Constant kMakingExp{"World.ExpE"_tuning}, kMakingFalloff{"World.Exp1E"_tuning};
const Tuning::Constant kGuestExp{"World.ExpN"_tuning}, kGuestFalloff{"World.Exp2E"_tuning};
const Tuning::Constant kResearchExp{"World.ExpF"_tuning}, kResearchFalloff{"World.Exp3E"_tuning};
const Tuning::Constant kTownGoodsExp{"World.Exp4E"_tuning};
const Tuning::Constant kConsignedGoodsExp{"World.Exp5E"_tuning};
const Tuning::Constant kLodgingExp{"World.Exp6E"_tuning};

// Looks without inserting, so asking for a level leaves no record behind; a resident without one
// counts as level 0.
int NpcLevel(int npc) {
  const auto& levels = DataManager::Instance().npcLevels;
  const auto found = levels.find(npc);
  return found == levels.end() ? 0 : found->second.level;
}

// Work above a resident's level teaches more, and work far below it nothing.
float Lesson(const Tuning::Constant& base, const Tuning::Constant& falloff, int npc,
             int workLevel) {
  // Negative when the work is above the resident. With a base of 10 and a falloff of 0.1, a
  // resident of level 5 learns 8 from work of level 3 and 12 from work of level 7. A long lead
  // makes the lesson negative, which Gain turns into nothing.
  const auto lead = static_cast<float>(NpcLevel(npc) - workLevel);
  return base.Float() * (1.f - lead * falloff.Float());
}

// Truncates before multiplying, so the fraction is lost on each item: 2.7 over 10 items adds 20,
// and 2 is returned. A gain of 0 still goes through UpdateNpcExp and posts its event, while a
// negative one returns before it.
int Gain(int npc, float amount, int times = 1) {
  const int gain = static_cast<int>(amount);
  if (gain < 0) return 0;
  UpdateNpcExp(npc, gain * times);
  return gain;
}

// Small sums can teach nothing, because the product is truncated: at a rate of 0.05, 19 gold gives
// 0 and 50 gold gives 2.
int GainFromGold(int npc, const Tuning::Constant& rate, int gold) {
  return Gain(npc, rate.Float() * static_cast<float>(gold));
}

float MakerBonus(int equipId, ShopBonus bonus) {
  const int npc = Helper::NpcId(equipId);
  if (npc == Npc::kNone) return 0.f;
  return Helper::NpcBuff(npc, bonus + (npc - Npc::kWeaponShop) * kBonusesPerShop);
}

}  // namespace

// The order matters: the total is limited first, the level is worked out from the limited total,
// and listeners hear of it last.
void UpdateNpcExp(int npc, int exp) {
  DataManager& town = DataManager::Instance();
  int& total = town.npcExp[npc];
  // Summed wide, so that a resident without levels saturates rather than wrapping round.
  const std::int64_t sum = std::int64_t{total} + exp;
  total = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
  // A resident never stands above the town's level.
  if (const npclvConfig* cap = npclvConfigMgr::Instance().Find(npc, town.worldLevel)) {
    // The surplus is dropped, not saved for when the town rises: at a cap of 500, a total of 480
    // that gains 50 ends at 500.
    total = std::min(total, cap->totalExp);
  }

  DataManager::npcLvInfo& level = town.npcLevels[npc];
  // Inside the level only the bar moves: from 100 to 300, a total of 150 stands at 0.25. Reaching
  // nextLevelExp exactly already leaves this branch.
  if (total < level.nextLevelExp) {
    level.progress = static_cast<float>(total - level.levelStartExp) /
                     static_cast<float>(level.nextLevelExp - level.levelStartExp);
  } else {
    town.CalNpcLevel(npc);
    // The association's levels raise the cap that the HUD's count shows.
    if (npc == Npc::kHotel || npc == Npc::kAssociation) TownView::Instance().UpdateHeroCount();
  }
  engine::Events::instance().post(kNpcExpEvent, npc);
}

int NpcBufferHelper::CalExp1(int npc, int goldPaidForOrder) {
  return GainFromGold(npc, kOrderExp, goldPaidForOrder);
}

int NpcBufferHelper::CalExp2(int npc, int equipId, int count) {
  const itemConfig* item = itemConfigMgr::Instance().Find(ItemRowOf(equipId));
  // An item without a row teaches nothing. Otherwise the quality multiplies the lesson before Gain
  // truncates it, so 1.5 at quality 3 gives 4 per item.
  const float lesson = item ? Lesson(kMakingExp, kMakingFalloff, npc, item->level) : 0.f;
  return Gain(npc, lesson * static_cast<float>(ItemQualityOf(equipId)), count);
}

int NpcBufferHelper::CalExp3(int npc, int heroLevel) {
  return Gain(npc, Lesson(kGuestExp, kGuestFalloff, npc, heroLevel));
}

int NpcBufferHelper::CalExp4(int npc, int formulaId) {
  const formulaConfig& formula = formulaConfigMgr::Instance().Get(formulaId);
  return Gain(npc, Lesson(kResearchExp, kResearchFalloff, npc, formula.lv) *
                       static_cast<float>(formula.quality));
}

int NpcBufferHelper::CalExp5(int npc, int priceOfTownGoods) {
  return GainFromGold(npc, kTownGoodsExp, priceOfTownGoods);
}

int NpcBufferHelper::CalExp6(int npc, int priceOfConsignedGoods) {
  return GainFromGold(npc, kConsignedGoodsExp, priceOfConsignedGoods);
}

int NpcBufferHelper::CalExp7(int npc, int lodgingPrice) {
  return GainFromGold(npc, kLodgingExp, lodgingPrice);
}

float NpcBufferHelper::NpcBuffer(int type) {
  return Helper::NpcBuff(type);
}

float NpcBufferHelper::EquBuffMaxNum(int equipId) {
  return MakerBonus(equipId, kBatchSize);
}

float NpcBufferHelper::EquBuffQaulity(int equipId) {
  return MakerBonus(equipId, kQualityChance);
}

float NpcBufferHelper::EquBuffTime(int equipId) {
  return MakerBonus(equipId, kMakingTime);
}

float NpcBufferHelper::EquBuffPoint(int equipId) {
  return MakerBonus(equipId, kResearchPoints);
}

float NpcBufferHelper::EquBuffCoin(int equipId) {
  return MakerBonus(equipId, kMakingCost);
}

// A resident has the id of its building.
int Helper::NpcId(int equipId) {
  const int category = CategoryOfSlot(itemConfigMgr::Instance().Get(ItemRowOf(equipId)).slot);
  return category == ShopCategory::kNone ? Npc::kNone : ShopOfCategory(category);
}

// Buffs of the same type within one row add up.
float Helper::NpcBuff(int npc, int type) {
  float bonus = 0.f;
  for (const auto& buff : npclvConfigMgr::Instance().Get(npc, NpcLevel(npc)).Buffs()) {
    if (buff.type == type) bonus += buff.value;
  }
  return bonus;
}

// Walks the residents that have an experience record; one without adds nothing to the town's
// bonus.
float Helper::NpcBuff(int type) {
  float bonus = 0.f;
  for (const auto& [npc, exp] : DataManager::Instance().npcExp) bonus += NpcBuff(npc, type);
  return bonus;
}
