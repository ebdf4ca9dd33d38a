/*
 * Works out what each unit brings to the fight and pools it by group. For adventurers the bonus
 * maps are reset first, then filled from talents and skills, and the final attributes are made
 * last with those bonuses kept. Pools and food start from zero on each pass, so nobody is counted
 * twice.
 */
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Hero.h"

namespace {

using Bonuses = Hero::IntMap;

// Gives each holder its own effects, and its companions those meant for its line or its team.
void SpreadGifts(const Team& team, Bonuses Hero::*gifts, Bonuses Hero::*bonuses) {
  const auto heroes = team.HeroGroup(Team::kAllGroups);
  for (Hero* holder : heroes) {
    Bonuses forLine;
    Bonuses forTeam;
    Hero::CalValue(holder->*gifts, holder->*bonuses, forLine, forTeam);
    if (forLine.empty() && forTeam.empty()) continue;
    for (Hero* companion : heroes) {
      if (companion == holder) continue;
      DataManager::MapMerge(forTeam, companion->*bonuses, false);
      // A companion in the holder's own group gets both shares, one in another group only the
      // team's.
      if (team.GroupOf(companion) == team.GroupOf(holder)) {
        DataManager::MapMerge(forLine, companion->*bonuses, false);
      }
    }
  }
}

// A unit joins its group at full health.
void Enlist(Team& team, CombatUnit& unit, const HeroAttr& attr) {
  unit.attr = attr;
  unit.attr.hp = attr.maxHp;
  // The unit must already have a slot: GroupOf gives -1 for a stranger, which is no index into the
  // pools.
  team.groups[team.GroupOf(&unit)].Add(unit.attr);
}

}  // namespace

void Team::InitTalentAndSkill() {
  for (Hero* hero : HeroGroup(kAllGroups)) {
    Hero::ResetValues(hero->bonuses);
    Hero::ResetValues(hero->skillBonuses);
  }
}

void Team::CalcTalentAndSkill() {
  SpreadGifts(*this, &Hero::talents, &Hero::bonuses);
  SpreadGifts(*this, &Hero::skills, &Hero::skillBonuses);
}

void Team::CalFinalHeroAttr() {
  food = 0.f;
  groups = {};
  for (Hero* hero : HeroGroup(kAllGroups)) {
    Enlist(*this, *hero,
           hero->MakeAttr(hero->level, /*withEquipment=*/true, /*withTalents=*/true,
                          /*resetSkills=*/false, /*keepBonuses=*/true));
    // The side eats from one stock; UpdateFood later splits what is left evenly among the
    // adventurers.
    food += hero->food;
  }
}

void Team::CalFinalMonsterAttr() {
  food = 0.f;
  groups = {};
  for (Monster* monster : MonsterGroup(kAllGroups)) Enlist(*this, *monster, monster->MakeAttr());
}
