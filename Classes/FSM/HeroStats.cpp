/*
 * Computes an adventurer's attributes and the bonuses behind them. MakeAttr sums growth, scales it
 * by town and quality, adds equipment, then applies the percents that CalTalent and CalSkill
 * gather through CalValue. It also writes quality, bonuses and the two current defences to the
 * hero. CanStudyNewSkill decides which battle skills stay when class skills are granted.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/Records.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/ItemScore.h"

// Every step truncates to whole numbers, so the order of the steps is part of the rules.

namespace {

const Tuning::Constant kClassQuality{"Adventurers.QualityE"_tuning};

// Must keep the order of kStatAttributes, since ApplyPercents pairs them by index.
constexpr std::array kBonusKinds{HeroBonus::kAttack,  HeroBonus::kMagicAttack,
                                 HeroBonus::kDefence, HeroBonus::kMagicDefence,
                                 HeroBonus::kMaxHp,   HeroBonus::kRestore};

enum GiftScope { kOwn = 1, kLine, kWholeTeam };

int ValueOr0(const Hero::IntMap& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

void AddItem(HeroAttr& attr, int itemId) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  attr.AddStats({row.attack, row.magicAttack, row.defence, row.magicDefence, row.hp, row.restore},
                Helper::QualityWorth(itemId));
}

// A kind without an entry counts as 0 percent and changes nothing. A value of 150 with 15 percent
// comes to 172.5 and is cut to 172.
void ApplyPercents(HeroAttr& attr, const Hero::IntMap& percents) {
  for (std::size_t i = 0; i < kStatAttributes.size(); ++i) {
    int& value = attr.*kStatAttributes[i];
    value = static_cast<int>(value * ((ValueOr0(percents, kBonusKinds[i]) + 100) / 100.f));
  }
}

void ApplyFloors(HeroAttr& attr) {
  attr.attack = attr.ValueAt(HeroAttr::kAttack);
  attr.magicAttack = attr.ValueAt(HeroAttr::kMagicAttack);
  attr.maxHp = attr.ValueAt(HeroAttr::kMaxHp);
  attr.restore = attr.ValueAt(HeroAttr::kRestore);
}

const skillConfig& SkillRow(int key) {
  return skillConfigMgr::Instance().Get(SkillIdOf(key), SkillLevelOf(key));
}

void GrantClassSkills(const heroConfig& classRow, Hero::IntMap& battleSkills) {
  for (auto& [key, cooldown] : battleSkills) cooldown = 0;
  std::vector<int> keys = Helper::SplitInts(classRow.skills);
  std::ranges::stable_sort(keys, {}, [](int key) { return SkillRow(key).useWeight; });
  for (int key : keys) {
    // With prune set, a higher key of a known skill first clears the lower ones, so only the
    // newest remains.
    if (Helper::CanStudyNewSkill(key, battleSkills, true)) battleSkills[key] = 0;
  }
}

}  // namespace

HeroAttr Hero::MakeAttr(int level, bool withEquipment, bool withTalents, bool resetSkills,
                        bool keepBonuses) {
  const heroConfig& classRow = heroConfigMgr::Instance().Get(classId);
  HeroAttr result;
  result.AddGrowth(classRow, level);
  if (IsSpecial()) result.AddGrowth(spheroConfigMgr::Instance().Get(spId), level);

  const float townFactor = NpcBufferHelper::NpcBuffer(NpcBonus::kStrength) / 100 + 1;
  if (townFactor > 1) result.Scale(townFactor);
  quality = std::max(quality, 1);
  result.Scale(kClassQuality.Series(quality));

  if (withEquipment) {
    for (const auto& [key, itemId] : equipment) AddItem(result, itemId);
  }
  if (withTalents) {
    // With keepBonuses the maps stay as they were filled earlier, and the percents below use them
    // unchanged.
    if (!keepBonuses) {
      // Outside a team only the effects on the adventurer itself count.
      IntMap onOthers;
      ResetValues(bonuses);
      CalTalent(bonuses, onOthers, onOthers);
      ResetValues(skillBonuses);
      CalSkill(skillBonuses, onOthers, onOthers);
    }
    // Applied one after the other, so they multiply: 100 with 20 percent and then 50 percent gives
    // 120 and then 180, not 170.
    ApplyPercents(result, bonuses);
    ApplyPercents(result, skillBonuses);
    if (withEquipment) ApplyFloors(result);
  }
  if (resetSkills) GrantClassSkills(classRow, battleSkills);

  // Written on every call, so a caller that only wants a look must put them back.
  curDefence = result.defence;
  curMagicDefence = result.magicDefence;
  return result;
}

int Hero::Bonus(int kind) const {
  return ValueOr0(bonuses, kind);
}

void Hero::CalTalent(IntMap& own, IntMap& line, IntMap& wholeTeam) const {
  CalValue(talents, own, line, wholeTeam);
}

void Hero::CalSkill(IntMap& own, IntMap& line, IntMap& wholeTeam) const {
  CalValue(skills, own, line, wholeTeam);
}

// The ranks of a gift are consecutive rows: id 5001 at rank 3 is row 5003.
const giftConfig& Hero::GiftAtRank(int id, int rank) {
  static const giftConfig kNone{};
  // A damaged save may hold any rank, so the sum is made in 64 bits; a row that no int can name
  // does not exist.
  const std::int64_t row = std::int64_t{id} + rank - 1;
  return std::in_range<int>(row) ? giftConfigMgr::Instance().Get(static_cast<int>(row)) : kNone;
}

// Scopes 1 to 3 pick own, line or whole team; others are skipped. Effects add to what the maps
// already hold and are truncated after each addition, so fresh totals need cleared maps.
void Hero::CalValue(const IntMap& gifts, IntMap& own, IntMap& line, IntMap& wholeTeam) {
  IntMap* const targets[] = {&own, &line, &wholeTeam};
  for (const auto& [id, rank] : gifts) {
    for (const giftConfig::Effect& effect : GiftAtRank(id, rank).Effects()) {
      if (effect.scope < kOwn || effect.scope > kWholeTeam) continue;
      int& percent = (*targets[effect.scope - kOwn])[effect.kind];
      percent = static_cast<int>(percent + effect.value);
    }
  }
}

// A skill with no known key gives true. With prune, a key above the highest known erases all keys
// of that skill and gives true, leaving the insertion to the caller; an equal or lower one erases
// all but the highest and gives false.
bool Helper::CanStudyNewSkill(int key, std::map<int, int>& known, bool prune) {
  const auto first = known.lower_bound(SkillIdOf(key));
  const auto end = known.lower_bound(SkillIdOf(key) + kSkillKeySpan);
  if (first == end) return true;

  const auto highest = std::prev(end);
  const bool isNewer = key > highest->first;
  if (prune) known.erase(first, isNewer ? end : highest);
  return isNewer;
}

bool Helper::CanStudyNewSkill(int skillId, int skillLevel, int heroLevel) {
  const skillConfig& row = skillConfigMgr::Instance().Get(skillId, skillLevel);
  return row.freeLearn == 1 || heroLevel >= row.learnHeroLv;
}
