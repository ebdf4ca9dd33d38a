/*
 * Sets up one side of a battle, ticks it, takes it down and answers questions about its state. The
 * constructor seats the units, pools their attributes by group and only then loads the figures,
 * because each step reads what the one before it left. Adventurers are only linked to the side and
 * are unlinked at its end, while monsters are owned by it and ticked from Update.
 */
#include "Classes/Battle/Team.h"

#include <utility>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Monster.h"
#include "Classes/FSM/EntityManager.h"

namespace {

// An empty group has a maximum of 0 and comes out as 0 instead of dividing by zero.
float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

}  // namespace

Team::Team(Battle* battle, Battlefield& field, team_color color, const UnitStateSet& unitStates)
    : color_(color), battle_(battle), field_(&field), unitStates_(unitStates), members_(kSlots) {
  CreatePlayers();
}

Team::~Team() {
  if (!IsHeroSide()) return;
  // One sent home mid-fight keeps its new state, and is not put back on the battle's road.
  DropLeavers();
  for (Hero* hero : HeroGroup(kAllGroups)) {
    hero->team = nullptr;
    // The exchange leaves null behind, so a saved state is resumed once only.
    if (State<Hero>* next = std::exchange(hero->savedBattleState, nullptr)) {
      hero->GetFSM()->SetCurrentState(*next);
    }
  }
}

void Team::CreatePlayers() {
  if (IsHeroSide()) {
    InitPositon();
    RevisePositon(true);
    InitTalentAndSkill();
    CalcTalentAndSkill();
    CalFinalHeroAttr();
    LoadHeroArmature(false);
  } else if (EntityManager::Instance().GetEntityFromID(field_->id) && !field_->waves.empty()) {
    std::vector<int> monsterIds;
    armyId = Monster::LoadMonsterFromCsv(field_->layerCode, monsterIds, field_->IsLastWave());
    InitPositon(monsterIds);
    RevisePositon(false);
    CalFinalMonsterAttr();
    LoadMonsterArmature(false);
  }
}

void Team::Update(float dt) {
  actionTimer -= dt;
  fsm_.Update(dt);
  // Adventurers are ticked by their registry.
  for (const auto& monster : monsters_) monster->Update(dt);
}

std::string Team::Name() const {
  switch (color_) {
    case kHeroes: return "英雄组";
    case kMonsters: return "怪物组";
  }
  return "未知";
}

void Team::HoldControl() {
  // The opponents must be set by now: taking control here takes it from them.
  inControl_ = true;
  opponents_->LostControl();
}

bool Team::IsDead() const {
  return groups[0].hp <= 0 && groups[1].hp <= 0 && groups[2].hp <= 0;
}

bool Team::IsTurnRound(bool afterPause) const {
  return actingGroup >= kGroups && (!afterPause || actionTimer <= 0.f);
}

float Team::HpRatio(int group) const {
  return Share(groups[group].hp, groups[group].maxHp);
}

float Team::HpRatio() const {
  // The pools are summed before dividing, so large groups weigh more: 50 of 100 and 0 of 300 give
  // 0.125.
  HeroAttr total;
  for (const HeroAttr& group : groups) total.Add(group);
  return Share(total.hp, total.maxHp);
}
