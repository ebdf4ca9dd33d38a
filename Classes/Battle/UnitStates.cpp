/*
 * Does the work of a unit's battle states, all of it on entry. Attack plays the unit's whole turn
 * through UnitAction and goes on to Dead if its own buffs strike it down. Defence and Dead show
 * how the unit takes a blow, and Dead also clears a hero's effects or enters a monster in the
 * book. Teams reach the states through the set returned by UnitBattleStates.
 */
#include "Classes/Battle/UnitStates.h"

#include <algorithm>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/Battle/UnitAction.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/View/BattleView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using engine::Log;

namespace {

// A pastor's healing skills.
constexpr int kHeal = 410;
constexpr int kRestoration = 4110;
constexpr int kGreaterHeal = 4120;

// A pastor wastes no heal on a healthy front line, and does nothing else for one in danger.
void KeepPastorSkills(const Team& side, std::vector<int>& codes) {
  // The front line is the first group that still has hit points, not always group 0.
  const auto front = std::ranges::find_if(side.groups, [](const HeroAttr& g) { return g.hp > 0; });
  if (front == side.groups.end()) return;
  const float health = side.HpRatio(static_cast<int>(front - side.groups.begin()));
  std::erase_if(codes, [health](int code) {
    const int skill = SkillIdOf(code);
    const bool heals = skill == kHeal || skill == kGreaterHeal;
    // At 0.95 both heals are dropped; at 0.5 only the heals and kRestoration stay; from 0.7 to 0.9
    // everything stays. kRestoration passes both tests. The list can end up empty, for instance
    // when the front is in danger and these skills are cooling down.
    return (health > 0.9f && heals) || (health < 0.7f && !heals && skill != kRestoration);
  });
}

// The delay lets the attacker's blow land first.
void React(CombatUnit& unit, const char* animation) {
  // A unit without a team has no field to ask, so it reacts without a show.
  if (!unit.team || !unit.team->Field()->IsShownInScene()) return;
  engine::Random& random = engine::Random::display();
  const float delay = unit.team->IsHeroSide() ? random.real(0.8f, 1.2f) : random.real(1.5f, 1.8f);
  BattleView::Instance().PlayAni(unit, {.name = animation, .delay = delay});
}

}  // namespace

namespace HeroBattling {

void Idel::Enter(Hero*) {
  Log::debug("英雄待机");
}

void Walk::Enter(Hero*) {
  Log::debug("英雄行走");
}

void Attack::Enter(Hero* hero) {
  Log::debug("英雄攻击");
  // UnitAction follows the team and its opponents without checking them, so a unit lacking either
  // takes no turn.
  if (!hero->team || !hero->team->Opponents()) return;
  std::vector<int> codes = UnitAction::ReadySkills(*hero);
  // Level 0 is a skill not learned.
  std::erase_if(codes, [](int code) { return SkillLevelOf(code) == 0; });
  if (hero->classId == HeroClass::kPastor) KeepPastorSkills(*hero->team, codes);
  // Perform returns false only when damage over time uses up the unit's hit points, so a skipped
  // or stunned turn does not lead to Dead.
  if (!UnitAction(*hero).Perform(codes)) hero->GetFSM()->ChangeState(Dead::Instance());
}

void Defence::Enter(Hero* hero) {
  Log::debug("英雄防御");
  hero->battleAction = BattleAction::Defending;
  React(*hero, "hurt");
}

void Dead::Enter(Hero* hero) {
  Log::debug("英雄死亡");
  hero->battleAction = BattleAction::Dead;
  hero->ClearEffectData();
  React(*hero, "death");
}

}  // namespace HeroBattling

namespace MonsterBattling {

void Idel::Enter(Monster*) {
  Log::debug("怪物待机");
}

void Walk::Enter(Monster*) {
  Log::debug("怪物行走");
}

void Attack::Enter(Monster* monster) {
  Log::debug("怪物攻击");
  if (!monster->team || !monster->team->Opponents()) {
    // Logs 1 when the monster has no team and 2 when its team has no opponents.
    Log::debug("{}取消～{}", monster->team ? 2 : 1, monster->monsterId);
    return;
  }
  // Monsters draw from all skills that are ready; the level and pastor filters apply to heroes
  // only.
  if (!UnitAction(*monster).Perform(UnitAction::ReadySkills(*monster))) {
    monster->GetFSM()->ChangeState(Dead::Instance());
  }
}

void Defence::Enter(Monster* monster) {
  Log::debug("怪物防御");
  React(*monster, "hurt");
}

void Dead::Enter(Monster* monster) {
  Log::debug("怪物死亡");
  React(*monster, "death");
  const int bookId = monsterConfigMgr::Instance().Get(monster->monsterId).bookId;
  std::vector<int>& met = DataManager::Instance().monstersMet;
  // Each book entry is added once, however many monsters share it; 0 stands for a monster without
  // an entry.
  if (bookId != 0 && std::ranges::find(met, bookId) == met.end()) {
    Log::debug("find new monster!");
    met.push_back(bookId);
  }
}

}  // namespace MonsterBattling

// The pointers lead to single instances shared by all units, so a state must keep no data of its
// own about a unit, and whoever holds the set must not delete them.
UnitStateSet UnitBattleStates() {
  return {
      .heroAttack = &HeroBattling::Attack::Instance(),
      .heroDefence = &HeroBattling::Defence::Instance(),
      .heroDead = &HeroBattling::Dead::Instance(),
      .monsterIdle = &MonsterBattling::Idel::Instance(),
      .monsterAttack = &MonsterBattling::Attack::Instance(),
      .monsterDefence = &MonsterBattling::Defence::Instance(),
      .monsterDead = &MonsterBattling::Dead::Instance(),
  };
}
