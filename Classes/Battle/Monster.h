#pragma once

#include <vector>

#include "Classes/FSM/CombatUnit.h"
#include "Classes/FSM/Location.h"
#include "Classes/FSM/State/StateMachine.h"

// One fighter of a wave. Its team owns it; it is neither registered nor saved.
class Monster final : public CombatUnit {
 public:
  // An empty slot in a wave's list.
  static constexpr int kNone = -1;
  // A wave's list has a slot for each place of a side's formation.
  static constexpr int kWaveSlots = 9;
  // The army id of a floor that has none.
  static constexpr int kNoArmy = -1;

  explicit Monster(int monsterId);
  ~Monster() override;

  // Draws a wave of a floor into nine monster ids, one per slot, and returns its army id, or -1
  // when the floor has none. Below the deepest floor, the deepest repeats. A road has no boss.
  static int LoadMonsterFromCsv(int layerCode, std::vector<int>& monsterIds, bool boss);

  void Update(float dt) override { fsm_.Update(dt); }
  bool HandleMessage(const Telegram& message) override { return fsm_.HandleMessage(message); }
  StateMachine<Monster>* GetFSM() { return &fsm_; }
  location_type Location() const { return location_type::Wilds; }

  // Returns the attributes of its row, and readies its skills and defences.
  HeroAttr MakeAttr();

  const int monsterId;  // Its row in the monster table.

 private:
  StateMachine<Monster> fsm_{this};
};

namespace Helper {

// Writes an army's monsters into a list of nine slots.
void MonsterFromCsv(std::vector<int>& monsterIds, int armyId);

}  // namespace Helper
