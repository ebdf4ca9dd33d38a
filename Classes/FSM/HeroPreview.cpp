#include "Classes/FSM/HeroPreview.h"

#include <tuple>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Records.h"
#include "Classes/FSM/Hero.h"

namespace {

// Puts back all that MakeAttr writes: a look at a score or a preview would otherwise change the
// guard and the bonuses the adventurer fights and earns with.
HeroAttr Preview(Hero& hero, int quality, bool withEquipment, bool withTalents) {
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

HeroAttr HeroPreview::Candidate(const peopleInfo& candidate, int spId, int level) {
  HeroAttr result;
  result.AddGrowth(heroConfigMgr::Instance().Get(candidate.TargetId()), level);
  result.AddGrowth(spheroConfigMgr::Instance().Get(spId), level);
  result.Scale(Tuning::Series("Adventurers.QualityE", candidate.quality));
  return result;
}
