#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Classes/Battle/Monster.h"
#include "Classes/Data/Drops.h"
#include "Classes/FSM/HeroAttr.h"
#include "Classes/FSM/State/StateMachine.h"

class Battle;
class Battlefield;
class CombatUnit;
class Hero;

// The states that a side puts its units in: when their group acts, when it is hit and when it
// falls. A monster starts out idle.
struct UnitStateSet {
  State<Hero>* heroAttack = nullptr;
  State<Hero>* heroDefence = nullptr;
  State<Hero>* heroDead = nullptr;
  State<Monster>* monsterIdle = nullptr;
  State<Monster>* monsterAttack = nullptr;
  State<Monster>* monsterDefence = nullptr;
  State<Monster>* monsterDead = nullptr;
};

// One side of a battle: nine slots in three groups, front group first. A group shares one pool of
// hit points.
class Team {
 public:
  enum team_color { kHeroes = 0, kMonsters = 1 };

  static constexpr int kGroups = 3;
  static constexpr int kGroupSize = 3;
  static constexpr int kSlots = kGroups * kGroupSize;
  static_assert(kSlots == Monster::kWaveSlots);
  static constexpr int kAllGroups = -1;
  static constexpr int kNoArmy = Monster::kNoArmy;
  // The pause before the first action of a turn.
  static constexpr float kTurnLeadTime = 0.5f;

  // What one group action aims at one defending group.
  struct Damage {
    int physical = 0;
    int magic = 0;
  };
  using AttackMatrix = std::array<Damage, kGroups>;
  // The members of a group or of the whole side, in slot order, held in place: a battle's turn
  // asks for them again and again, and each answer was a list of its own on the heap.
  template <class Unit>
  class Units {
   public:
    void push_back(Unit* unit) { units_[count_++] = unit; }
    Unit* const* begin() const { return units_.data(); }
    Unit* const* end() const { return units_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Unit* front() const { return units_[0]; }
    Unit* operator[](std::size_t index) const { return units_[index]; }
    Unit* at(std::size_t index) const {
      return index < count_ ? units_[index] : throw std::out_of_range("Team::Units");
    }

   private:
    std::array<Unit*, kSlots> units_{};
    std::size_t count_ = 0;
  };
  // What a group sets against one hit, and how much harder the hit is for striking several.
  struct Guard {
    int defence = 0;
    int magicDefence = 0;
    float factor = 1.f;
  };

  // The battle hands a side the field that the side and its units read and mark, the states it
  // puts its units in, and itself, for those who ask which battle the side is in.
  Team(Battle* battle, Battlefield& field, team_color color, const UnitStateSet& unitStates);
  // The adventurers go on in the state that they saved for after the battle.
  ~Team();
  Team(const Team&) = delete;
  Team& operator=(const Team&) = delete;

  void Update(float dt);

  StateMachine<Team>* GetFSM() { return &fsm_; }
  team_color Color() const { return color_; }
  bool IsHeroSide() const { return color_ == kHeroes; }
  // Always nine entries; an empty slot is null.
  const std::vector<CombatUnit*>& Members() const { return members_; }
  Team* Opponents() const { return opponents_; }
  void SetOpponents(Team* opponents) { opponents_ = opponents; }
  Battle* GetBattle() const { return battle_; }
  Battlefield* Field() const { return field_; }
  std::string Name() const;

  bool InControl() const { return inControl_; }
  void HoldControl();
  void LostControl() { inControl_ = false; }
  bool IsDead() const;
  bool IsReady() const { return true; }
  // Whether all three groups have acted; with afterPause, also whether the last pause is over.
  bool IsTurnRound(bool afterPause) const;

  // What is left of a group's hit points, or of the whole side's, from 0 to 1.
  float HpRatio(int group) const;
  float HpRatio() const;

  // Formation (TeamFormation.cpp).

  void InitPositon();
  void InitPositon(const std::vector<int>& monsterIds);
  // Moves the occupied groups to the front. With heroSide, also lays out the HUD's bars.
  void RevisePositon(bool heroSide);
  // Empties the slots of adventurers who were taken out of the team while it fought.
  void DropLeavers();
  // The members of a group, or of kAllGroups, in slot order.
  Units<CombatUnit> Group(int group) const;
  Units<Hero> HeroGroup(int group) const;
  Units<Monster> MonsterGroup(int group) const;
  // The group that a unit stands in now, or -1.
  int GroupOf(const CombatUnit* unit) const;
  // The index of the deepest occupied group.
  int GetGroupCount() const;

  // Attributes (TeamAttributes.cpp).

  void InitTalentAndSkill();
  // Also passes line and team talents on to the holder's companions.
  void CalcTalentAndSkill();
  void CalFinalHeroAttr();
  void CalFinalMonsterAttr();

  // The exchange of blows (TeamTurn.cpp).

  // Lets the next group act, once the action timer allows it.
  void Attacking();
  // Takes what the opponents' acting group has just dealt.
  void Defensing();
  // Collects the damage that the acting units left pending.
  AttackMatrix GetAtt();
  // Uses up a group's defences: they count against one hit only.
  Guard GetDef(int group);
  static float GetBattleE(int targetCount);
  // Tells a group's members that they were hit, or fell.
  void UpdateFsm(int group, bool dead);
  // Brings every member of a fallen group to 0 hit points, as a fall does, and returns them. A
  // side that arrives on stage with a beaten group may still hold members that the fall missed.
  // Empty groups (no maximum) are left alone.
  std::vector<CombatUnit*> ZeroFallenGroups();

  // Figures (TeamFigures.cpp). Nothing happens unless the battle is watched.

  void LoadHeroArmature(bool slideBars);
  void LoadMonsterArmature(bool slideBar);

  // A beaten wave's rewards (TeamDrops.cpp).

  // On the beaten monster side: rolls the wave's loot, pays every adventurer, returns the loot.
  DropList ArmyDrop();
  static void ArmyDrop(Hero* hero, DropList& drops, int worldExp);
  // Rolls the floor's own box and returns the floor's town experience.
  static int Drop(int layerCode, DropList& drops, int bonus);
  // The percentage points that the standing adventurers' talents add to every drop chance.
  int CalTeamExtreDrop() const;

  // Between waves and at the end (TeamOutcome.cpp).

  void ClearEffectData();
  // Spends food to revive and heal the groups, front first.
  void UpdateFood();
  // Decides the battle against this side. On the monster side, foodOut means that the adventurers
  // turn back hungry: they are not beaten, but their mission fails.
  void LostBattle(bool foodOut);

  // Sums over each group's members; the current hit points are the group's pool.
  std::array<HeroAttr, kGroups> groups{};
  float food = 0.f;
  int actingGroup = 0;
  float actionTimer = kTurnLeadTime;
  int turnCount = 0;
  int armyId = kNoArmy;  // until the wave has paid out

 private:
  void CreatePlayers();
  void Place(CombatUnit& unit, int slot);
  int ChooseSlot(const Hero& hero) const;
  void ShareGroupHp(CombatUnit& unit, int group) const;
  void ShowActorBuffs() const;
  void TakeHit(int group, Damage damage);
  bool RestoreGroup(int group, float costFactor);
  void ShowSupplies(bool slideBars) const;

  StateMachine<Team> fsm_{this};
  team_color color_;
  Battle* battle_;
  Battlefield* field_;  // never null
  UnitStateSet unitStates_;
  Team* opponents_ = nullptr;
  bool inControl_ = false;
  std::vector<CombatUnit*> members_;
  // The count of units' changes of side when the slots were last looked over for leavers, or
  // kUnlooked after the slots were filled anew.
  std::uint64_t lookedAtChanges_ = kUnlooked;
  static constexpr std::uint64_t kUnlooked = UINT64_MAX;
  std::vector<std::unique_ptr<Monster>> monsters_;
  std::vector<CombatUnit*> actors_;  // those of the acting group who took their turn
};
