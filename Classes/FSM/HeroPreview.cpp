/*
 * Works out attributes and a battle score by running Hero::MakeAttr on the live adventurer and
 * then putting back the fields it writes. Preview does this for the three attribute views of a
 * hero, and BattleScore builds on the equipped one. Candidate works from config rows alone and
 * touches no Hero.
 */
#include "Classes/FSM/HeroPreview.h"

#include <array>
#include <tuple>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Records.h"
#include "Classes/FSM/Hero.h"

namespace {

// In the order of kStatAttributes, since BattleScore pairs the two by index.
constexpr std::array kScoreWeights{"Battle.AttE"_tuning, "Battle.AttME"_tuning,
                                   "Battle.DefE"_tuning, "Battle.DefME"_tuning,
                                   "Battle.HpE"_tuning,  "Battle.RestorE"_tuning};

// Puts back all that MakeAttr writes: a look at a score or a preview would otherwise change the
// guard and the bonuses the adventurer fights and earns with.
HeroAttr Preview(Hero& hero, int quality, bool withEquipment, bool withTalents) {
  // The tie holds references and `before` holds copies, so assigning it back writes through to the
  // hero. Battle skills are not among them, which is why resetSkills must stay false below.
  auto touched = std::tie(hero.quality, hero.curDefence, hero.curMagicDefence, hero.bonuses,
                          hero.skillBonuses);
  const std::tuple<int, int, int, Hero::IntMap, Hero::IntMap> before = touched;
  hero.quality = quality;
  const HeroAttr result = hero.MakeAttr(hero.level, withEquipment, withTalents, false, false);
  touched = before;
  return result;
}

}  // namespace

HeroAttr HeroPreview::Bare(Hero& hero) {
  return Preview(hero, hero.quality, false, false);
}

HeroAttr HeroPreview::Equipped(Hero& hero) {
  return Preview(hero, hero.quality, true, false);
}

HeroAttr HeroPreview::AtQuality(Hero& hero, int quality) {
  return Preview(hero, quality, true, true);
}

int HeroPreview::BattleScore(Hero& hero) {
  // Talents are left out here because they come in as a factor below and would otherwise count
  // twice.
  const HeroAttr plain = Equipped(hero);
  float score = 0.f;
  for (std::size_t i = 0; i < kStatAttributes.size(); ++i) {
    score += plain.*kStatAttributes[i] * Tuning::Float(kScoreWeights[i]);
  }

  const giftConfigMgr& gifts = giftConfigMgr::Instance();
  // Factors add up within a group, and the groups multiply: a score of 200 with gift factors 0.2
  // and 0.3 and a skill rate of 0.5 gives 200 * 1.5 * 1.5 = 450.
  float giftFactor = 1.f;
  for (const auto& [id, rank] : hero.talents) giftFactor += gifts.Get(id).scoreFactor;
  for (const auto& [id, rank] : hero.skills) giftFactor += Hero::GiftAtRank(id, rank).scoreFactor;
  const skillConfigMgr& skillRows = skillConfigMgr::Instance();
  float skillFactor = 1.f;
  for (const auto& [key, cooldown] : hero.battleSkills) {
    skillFactor += skillRows.Get(SkillIdOf(key), SkillLevelOf(key)).battleScoreRate;
  }

  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the rules truncate, and a score is not negative.
  return static_cast<int>(score * giftFactor * skillFactor + 0.5f);
}

HeroAttr HeroPreview::Candidate(const peopleInfo& candidate, int spId, int level) {
  HeroAttr result;
  result.AddGrowth(heroConfigMgr::Instance().Get(candidate.TargetId()), level);
  result.AddGrowth(spheroConfigMgr::Instance().Get(spId), level);
  result.Scale(Tuning::Series("Adventurers.QualityE"_tuning, candidate.quality));
  return result;
}
