#pragma once

#include <array>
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
  static void CalBuffer(const std::vector<buffer_>& buffs, std::map<int, int>& effects);

  Team* team = nullptr;     // Its side, while a battle runs.
  int battlePosition = -1;  // Formation cell 0..8, or -1.
  BattleAction battleAction = BattleAction::None;
  HeroAttr attr;
  int curDefence = 0;  // The defences with this turn's buffs.
  int curMagicDefence = 0;
  std::map<int, int> battleSkills;  // Skill id + level -> turns of cooldown left.
  std::vector<buffer_> buffs;
  std::map<int, int> buffEffects;  // Buff kind -> summed effect.
  std::array<PendingEffect, 2> pendingEffects;
};
