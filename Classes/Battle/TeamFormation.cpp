/*
 * Seats units in the nine slots and answers who stands where. A slot is its group times three plus
 * the place within it, so dividing by three gives the group, which also indexes the pools. At the
 * start of a battle InitPositon seats the units and RevisePositon closes up the empty groups,
 * before any attributes are pooled. Both mark the slots as not yet looked over, so that the next
 * DropLeavers goes through them.
 */
#include <algorithm>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/View/BattleView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using engine::Log;

namespace {

constexpr int kNoSlot = -1;

using Slots = std::vector<CombatUnit*>;

bool IsSlot(int slot) {
  return slot >= 0 && slot < Team::kSlots;
}

int FirstFreeSlot(const Slots& slots, int group) {
  for (int slot = group * Team::kGroupSize; slot < (group + 1) * Team::kGroupSize; ++slot) {
    // A group number outside 0 to 2 finds nothing instead of reading past the slots: group 3 would
    // try 9 to 11, and IsSlot turns each of them down.
    if (IsSlot(slot) && !slots[slot]) return slot;
  }
  return kNoSlot;
}

// Draws slots until a free one comes up.
int RandomFreeSlot(const Slots& slots) {
  // A full formation would draw for ever.
  if (std::ranges::none_of(slots, [](const CombatUnit* unit) { return !unit; })) return kNoSlot;
  for (;;) {
    const int slot = engine::Random::rules().range(0, Team::kSlots - 1);
    if (!slots[slot]) return slot;
  }
}

template <class Unit>
Team::Units<Unit> UnitsIn(const Slots& slots, int group) {
  // GroupOf's -1 for a unit without a slot equals kAllGroups, so check it before passing it on, or
  // the whole side is selected.
  const bool all = group == Team::kAllGroups;
  const int first = all ? 0 : group * Team::kGroupSize;
  const int count = all ? Team::kSlots : Team::kGroupSize;
  Team::Units<Unit> units;
  for (int slot = first; slot < first + count; ++slot) {
    // The downcast is unchecked. HeroGroup and MonsterGroup look at the side's colour first, and a
    // side holds one kind of unit only.
    if (slots[slot]) units.push_back(static_cast<Unit*>(slots[slot]));
  }
  return units;
}

}  // namespace

void Team::Place(CombatUnit& unit, int slot) {
  unit.team = this;
  // This is the slot as first given. RevisePositon moves units without updating it, which is why
  // GroupOf searches the slots instead of reading it.
  unit.battlePosition = slot;
  members_[slot] = &unit;
  lookedAtChanges_ = kUnlooked;
}

void Team::InitPositon() {
  members_.assign(kSlots, nullptr);
  lookedAtChanges_ = kUnlooked;
  // Newcomers wait until all stored slots are honoured, so that none of them takes a slot that a
  // later adventurer had kept.
  std::vector<Hero*> unplaced;
  for (Hero* hero : EntityManager::Instance().GetTeamMembers(field_->id)) {
    if (hero->IsTracing()) field_->followed = true;
    // A stored slot already taken counts as none: putting it there would push the first out of
    // the fight.
    if (IsSlot(hero->battlePosition) && !members_[hero->battlePosition]) {
      Place(*hero, hero->battlePosition);
    } else {
      unplaced.push_back(hero);
    }
  }
  for (Hero* hero : unplaced) {
    const int slot = ChooseSlot(*hero);
    if (slot != kNoSlot) Place(*hero, slot);
  }
}

// Tries the first-choice group, then the second, then any free slot, so kNoSlot comes back only
// when all nine are taken.
int Team::ChooseSlot(const Hero& hero) const {
  const int preference = heroConfigMgr::Instance().Get(hero.classId).position;
  int slot = preference == kAnyGroupPreference
                 ? RandomFreeSlot(members_)
                 : FirstFreeSlot(members_, FirstChoiceGroupOf(preference));
  if (slot == kNoSlot) slot = FirstFreeSlot(members_, SecondChoiceGroupOf(preference));
  if (slot != kNoSlot) {
    Log::debug("pos:{}", slot);
    return slot;
  }
  slot = RandomFreeSlot(members_);
  Log::debug("warning:pos:{}", slot);
  return slot;
}

void Team::InitPositon(const std::vector<int>& monsterIds) {
  members_.assign(kSlots, nullptr);
  lookedAtChanges_ = kUnlooked;
  // Destroys the previous wave's monsters. The slots were emptied first, so none still points at
  // one.
  monsters_.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    // The checked access throws on a list of fewer than nine ids, which keeps the plain index
    // below within range.
    if (monsterIds.at(slot) == Monster::kNone) continue;
    Monster& monster = *monsters_.emplace_back(std::make_unique<Monster>(monsterIds[slot]));
    monster.GetFSM()->SetCurrentState(*unitStates_.monsterIdle);
    Place(monster, slot);
  }
}

void Team::RevisePositon(bool heroSide) {
  Slots revised;
  // Before the first pooling every maximum is 0, so all empty groups are closed up.
  for (int group = 0; group < kGroups; ++group) {
    // A group that all have left mid-fight keeps its place: closing up would put the groups
    // behind it on its hit points, and the hurt would land on the wrong adventurers.
    if (Group(group).empty() && groups[group].maxHp == 0) continue;
    for (int place = 0; place < kGroupSize; ++place) {
      CombatUnit* unit = members_[group * kGroupSize + place];
      if (unit && std::ranges::count(revised, unit) > 0) {
        Log::debug("Team::RevisePositon Error{}", place);
        unit = nullptr;
      }
      // Empty places are copied too, so only whole groups move: with group 0 empty, slots 3 to 8
      // become 0 to 5, and a gap inside a group stays.
      revised.push_back(unit);
    }
  }
  const int groupCount = static_cast<int>(revised.size()) / kGroupSize;
  members_ = std::move(revised);
  // Pads with null up to the nine entries that the rest of the class indexes without checking.
  members_.resize(kSlots);
  lookedAtChanges_ = kUnlooked;

  if (heroSide && groupCount > 0 && field_->IsShownOnHud()) {
    BattleView::Instance().ArrangeHeroBars(groupCount);
  }
}

void Team::DropLeavers() {
  // Nobody has left a side since the slots were last looked over: none holds a leaver.
  if (lookedAtChanges_ == SideLink::Changes()) return;
  lookedAtChanges_ = SideLink::Changes();
  for (CombatUnit*& unit : members_) {
    // Only the slot is cleared; the group's pool keeps the hit points that the leaver brought in.
    if (unit && unit->team != this) unit = nullptr;
  }
}

Team::Units<CombatUnit> Team::Group(int group) const {
  return UnitsIn<CombatUnit>(members_, group);
}

Team::Units<Hero> Team::HeroGroup(int group) const {
  return IsHeroSide() ? UnitsIn<Hero>(members_, group) : Units<Hero>{};
}

Team::Units<Monster> Team::MonsterGroup(int group) const {
  return IsHeroSide() ? Units<Monster>{} : UnitsIn<Monster>(members_, group);
}

int Team::GroupOf(const CombatUnit* unit) const {
  const auto found = std::ranges::find(members_, unit);
  return found == members_.end() ? -1 : static_cast<int>(found - members_.begin()) / kGroupSize;
}

// This is an index, not a number of groups: units in slots 0 and 4 give 1. An empty side gives 0
// as well.
int Team::GetGroupCount() const {
  int slot = kSlots - 1;
  while (slot > 0 && !members_[slot]) --slot;
  return slot / kGroupSize;
}
