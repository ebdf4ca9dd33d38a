/*
 * Keeps a team as ids: a leader lists its members in memberIds, a member stores leaderId, and
 * HeroRoster turns an id into a hero at each use. A lookup may give null, so a member that isn't
 * found is skipped and a team without a leader falls back to a default.
 */
#include <algorithm>

#include "Classes/FSM/Hero.h"
#include "Classes/FSM/HeroRoster.h"

namespace {

void Unlink(Hero& hero) {
  hero.leaderId = Hero::kNoLeader;
  hero.memberIds.clear();
}

}  // namespace

Hero* Hero::findLeader() {
  return IsLeader() ? this : HeroRoster::Instance().Find(leaderId);
}

std::vector<Hero*> Hero::Members() const {
  std::vector<Hero*> members;
  for (int id : memberIds) {
    if (Hero* member = HeroRoster::Instance().Find(id)) members.push_back(member);
  }
  return members;
}

void Hero::LeaveTeam() {
  if (IsLeader()) {
    // Members() returns its own vector, so clearing links can't disturb this loop.
    for (Hero* member : Members()) Unlink(*member);
  } else if (Hero* leader = findLeader()) {
    std::erase(leader->memberIds, ID());
  }
  // Comes last, as both branches still read this hero's links.
  Unlink(*this);
}

// Touches this hero alone; unlike LeaveTeam, it leaves the ids held by others.
void Hero::ForgetTeam() {
  Unlink(*this);
  battlePosition = -1;
  team = nullptr;
  battleResult = BattleResult::Pending;
  savedBattleState = nullptr;
}

int Hero::TeamHeroMaxLevel() {
  const Hero* leader = findLeader();
  if (!leader) return 1;
  int highest = std::max(leader->level, 1);
  for (const Hero* member : leader->Members()) highest = std::max(highest, member->level);
  return highest;
}

int Hero::GetTargetCountFromMembers(const std::vector<int>& classIds) const {
  return std::ranges::count_if(Members(), [&](const Hero* member) {
    return std::ranges::find(classIds, member->classId) != classIds.end();
  });
}

bool Hero::HasWarriorMember() const {
  using namespace HeroClass;
  return GetTargetCountFromMembers({kWarrior, FirstAdvanced(kWarrior), SecondAdvanced(kWarrior)}) >
         0;
}

void Hero::SetTeamTmpWaitingTime(float step) {
  const Hero* leader = findLeader();
  if (!leader) return;
  int place = 0;
  for (int id : leader->memberIds) {
    // Counted before the lookup, so a missing member leaves a gap: with step 0.5 the third waits
    // 1.5 anyway.
    ++place;
    if (Hero* member = HeroRoster::Instance().Find(id)) {
      member->SetTmpWaitingTime(place * step);
    }
  }
}
