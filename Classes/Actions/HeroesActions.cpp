/*
 * Brings special adventurers to town for hero cards, and marks resident stories as read. Check
 * holds the rules, QuoteInvitation joins them to the price, and Invite pays a freshly made quote
 * before it grants the hero, so a rule broken since the screen was drawn still stops it.
 */
#include "Classes/Actions/HeroesActions.h"

#include <algorithm>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/Util/UserData.h"

namespace Invitation {
namespace {

bool IsRecruitCandidate(int specialId) {
  const auto& candidates = DataManager::Instance().recruitCandidates;
  // Special adventurers stand among the candidates under their negated id: special 7 is found as
  // nameId -7.
  return std::ranges::count(candidates, -specialId, &peopleInfo::nameId) > 0;
}

}  // namespace

bool IsOpenTo(int specialId) {
  return spheroConfigMgr::Instance().Get(specialId).exchangeable == 1 &&
         !EntityManager::Instance().IsSpHeroExist(specialId);
}

int CostOf(int specialId) {
  return spheroConfigMgr::Instance().Get(specialId).exchangeCost;
}

Refusal Check(int specialId) {
  if (!IsOpenTo(specialId)) return Refusal::Quietly();
  if (!DataManager::Instance().IsEnoughHeroCard(CostOf(specialId))) return Refusal::Quietly();
  // Being at the limit counts as full: with room for 20, the 20th resident already blocks an
  // invitation.
  if (EntityManager::Instance().GetCount() >= DataHelper::MaxPeople())
    return Refusal::Because(TextCode::HeroLimit);
  if (IsRecruitCandidate(specialId)) return Refusal::Because(TextCode::AlreadyCandidate);
  return {};
}

Quote QuoteInvitation(int specialId) {
  // One that answers no invitations has no price to read.
  if (!IsOpenTo(specialId)) return Quote::Refused(Refusal::Quietly());
  return DataManager::Instance().Checked(
      Quote::Of(Currency::kHeroCards, CostOf(specialId)).Refuse(Check(specialId)));
}

Refusal Invite(int specialId, const Quote& shown) {
  if (const Refusal why = DataManager::Instance().Pay(QuoteInvitation(specialId), shown)) {
    return why;
  }
  UserData::Save();
  Helper::newDropFun({RewardKind::SpecialHero, specialId, 1});
  return {};
}

}  // namespace Invitation

namespace ResidentStories {

void MarkRead(int npc, int storyId) {
  // Sets the flag rather than counting, so opening a story again changes nothing.
  DataManager::Instance().npcStoryFlags[npc][storyId] = 1;
}

}  // namespace ResidentStories
