#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "Classes/Config/GameIds.h"
#include "Classes/FSM/EntityBase.h"
#include "Classes/FSM/HeroAttr.h"

class Team;

// What a buff does while it lasts.
namespace BuffKind {
enum : int {
  kAttack = 1,
  kMagicAttack,
  kDefence,
  kMagicDefence,
  kRestore,
  kBurn,
  kFrostbite,
  kPoison,
  kRegeneration,
  kStunned,
};
}

// Buff kind -> summed effect, 0 for a kind that no buff gives. Summed again each turn, so held in
// place, where a map's nodes were allocated anew each time.
using BuffEffects = std::array<int, BuffKind::kStunned + 1>;

// One battle buff.
struct buffer_ {
  int amount = 0;  // What the buff scales, such as the caster's attack.
  int buffId = 0;
  int turns = 0;
};

// One effect of the skill being used, waiting for the turn to be resolved.
struct PendingEffect {
  int amount = 0;
  int kind = -1;
  int targetSide = -1;
  int targetRange = -1;
};

// A unit's side, read as the Team* it holds. Every change of side is counted, so that a side can
// tell whether any unit may have left it since it last looked, without looking at each.
class SideLink {
 public:
  SideLink() = default;
  SideLink& operator=(Team* side) {
    if (side != side_) ++changes_;
    side_ = side;
    return *this;
  }
  operator Team*() const { return side_; }
  Team* operator->() const { return side_; }
  Team& operator*() const { return *side_; }
  // How many times any unit has changed its side.
  static std::uint64_t Changes() { return changes_; }

 private:
  Team* side_ = nullptr;
  static inline std::uint64_t changes_ = 0;
};

// What a unit last did in battle.
enum class BattleAction { Attacking = 0, Dead = 1, Defending = 2, None = 6 };

// All that an adventurer and a monster have in common in a fight.
class CombatUnit : public EntityBase {
 public:
  using EntityBase::EntityBase;

  // True when no hit points are left.
  bool DelHp(int amount);
  // Empties the first pending effect, the second, or both.
  void ClearTmpAtt(bool first, bool second);
  // Ends every cooldown and buff.
  void ClearEffectData();
  // Refills `effects` (buff kind -> sum) from the buffs that still have turns left.
  static void CalBuffer(const std::vector<buffer_>& buffs, BuffEffects& effects);

  SideLink team;            // Its side, while a battle runs.
  int battlePosition = -1;  // Formation cell 0..8, or -1.
  BattleAction battleAction = BattleAction::None;
  HeroAttr attr;
  int curDefence = 0;  // The defences with this turn's buffs.
  int curMagicDefence = 0;
  std::map<int, int> battleSkills;  // Skill id + level -> turns of cooldown left.
  std::vector<buffer_> buffs;
  BuffEffects buffEffects{};
  std::array<PendingEffect, 2> pendingEffects;
};
