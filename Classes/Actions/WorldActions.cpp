#include "Classes/Actions/WorldActions.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/FSM/TeamWages.h"
#include "Classes/Util/Calendar.h"
#include "engine/base/Clock.h"

namespace {

// Each of its costs is one that `shown` asks at least as much of.
bool NoDearerThan(const Quote& now, const Quote& shown) {
  return std::ranges::all_of(now.Costs(), [&shown](const Cost& cost) {
    return cost.amount <= shown.Amount(cost.currency);
  });
}

}  // namespace

namespace WorldActions {

namespace {

// Also stands in for the fee, which it takes only once the team may go.
Refusal CheckFee(int team, int fee) {
  if (Dispatch::Members(team).empty()) return Refusal::Because(TextCode::TeamEmpty);
  if (!DataManager::Instance().IsEnoughCoin(fee)) {
    return Refusal::Because(TextCode::DispatchLacksGold);
  }
  return {};
}

Refusal SendOnMission(int team, int id, const Quote& shown) {
  const int region =
      DataManager::IsFuBenMap(id) ? id : missonConfigMgr::Instance().Get(id).targetRegion;
  if (!forceConfigMgr::Instance().contains(region)) {
    return Refusal::Because(TextCode::MapMissing, region);
  }
  if (const Refusal why = Confirm(QuoteDispatch(team, id), shown)) return why;
  int fee = 0;
  std::map<int, int> shares;
  Helper::CalTeamNeedCoin(team, fee, shares);
  DataManager::Instance().TrySpend(Currency::kGold, fee);
  // Each member is paid its wage out of the fee.
  for (Hero* hero : Dispatch::Members(team)) hero->AddCoin(shares[hero->ID()]);
  Dispatch::OnMission(team, id, region);
  return {};
}

Refusal SendOnExpedition(int team, int code, const Quote& shown) {
  int bestLevel = 1;
  for (const Hero* hero : Dispatch::Members(team)) bestLevel = std::max(bestLevel, hero->level);
  const int needed = ExpeditionOf(code).minLevel;
  if (bestLevel < needed) return Refusal::Because(TextCode::ExpeditionLevelTooLow, needed);
  if (const Refusal why = Confirm(QuoteDispatch(team, code), shown)) return why;
  DataManager::Instance().TrySpend(Currency::kGold, ExpeditionCost(code));
  Dispatch::OnExpedition(team, code, ExpeditionEnd(code));
  return {};
}

}  // namespace

// ---- The mission board

Quote QuoteRefreshMissions() {
  return DataManager::Instance().Checked(Quote::Of(Currency::kDiamonds, MissonRefreshPrice()));
}

Refusal RefreshMissions(const Quote& shown) {
  DataManager& town = DataManager::Instance();
  if (const Refusal why = town.Pay(QuoteRefreshMissions(), shown)) return why;
  RefreshMisson(town.missionList);
  return {};
}

bool TickMissionClock() {
  DataManager& town = DataManager::Instance();
  if (--town.missionCountdown >= 1) return false;
  RefreshMisson(town.missionList);
  return true;
}

// ---- Sending a team out

int ExpeditionCost(int destination) {
  const auto tier = TierOf(destination);
  return tier ? tier->cost : 1;
}

bool IsExpedition(int destination) {
  return ExpeditionCost(destination) != 1;
}

std::int64_t ExpeditionEnd(int destination) {
  const auto tier = TierOf(destination);
  return tier ? Helper::AddSeconds(engine::Clock::seconds(), tier->seconds) : 0;
}

int DispatchFee(int team, int destination) {
  if (IsExpedition(destination)) return ExpeditionCost(destination);
  int fee = 0;
  std::map<int, int> shares;
  Helper::CalTeamNeedCoin(team, fee, shares);
  return fee;
}

Quote QuoteDispatch(int team, int destination) {
  const int fee = DispatchFee(team, destination);
  return DataManager::Instance().Checked(
      Quote::Of(Currency::kGold, fee).Refuse(CheckFee(team, fee)));
}

bool IsEveryoneFree(int team) {
  return std::ranges::all_of(Dispatch::Members(team), [](const Hero* hero) {
    return hero->HeroState() == HeroStatus::Free;
  });
}

Refusal SendTeam(int team, int destination, const Quote& shown) {
  return IsExpedition(destination) ? SendOnExpedition(team, destination, shown)
                                   : SendOnMission(team, destination, shown);
}

void BringHomeFromExpedition(int leaderId) {
  if (Hero* leader = EntityManager::Instance().GetEntityFromID(leaderId))
    Recall(*leader, true, true);
  DataManager::Instance().Save();
}

// ---- An adventurer who is busy

ReleaseTerms TermsOf(const Hero& hero) {
  switch (hero.HeroState()) {
    case HeroStatus::Fighting:
      return {Currency::kGold, Helper::CalTeamNeedCoin(hero.leaderId), TextCode::RecallLacksGold};
    case HeroStatus::Resting:
      return {Currency::kDiamonds, Hero::BuyOffPrice(Rush::kRest, hero.waitTime),
              TextCode::WakeLacksDiamonds};
    default:
      return {Currency::kDiamonds, Hero::BuyOffPrice(Rush::kRevival, hero.churchTime),
              TextCode::ReviveLacksDiamonds};
  }
}

Quote QuoteRelease(const Hero& hero) {
  const ReleaseTerms terms = TermsOf(hero);
  return DataManager::Instance().Checked(Quote::Of(terms.currency, terms.price),
                                         Refusal::Because(terms.lackText));
}

Refusal Release(int heroId, HeroStatus asked, const Quote& shown) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  // Without this a team that has fallen meanwhile would be paid for as a recall, or a rest that
  // has ended as a wake.
  if (asked == HeroStatus::Free || !hero || hero->HeroState() != asked) return Refusal::Quietly();
  // Mends a Yes lost while its question stayed open: a wait's price falls by the half minute, and
  // the question closes on Yes, so refusing the fallen price said nothing and woke nobody. A price
  // no dearer than the one asked is paid; a dearer one is refused.
  const Quote now = QuoteRelease(*hero);
  if (now.Why() || !NoDearerThan(now, shown)) return Refusal::Quietly();
  // Each pays the same price for itself; a recall may still find the team home, or ask first about
  // an expedition.
  bool done = false;
  if (asked == HeroStatus::Fighting) {
    done = Recall(*hero, false, false);
  } else if (asked == HeroStatus::Resting) {
    done = hero->Rest();
  } else {
    done = hero->Revive();
  }
  return done ? Refusal() : Refusal::Quietly();
}

// ---- Making up a team

int LineOf(const Draft& draft, int heroId) {
  const auto place = std::ranges::find(draft, heroId);
  if (heroId == kEmptyPlace || place == draft.end()) return -1;
  return static_cast<int>(place - draft.begin()) / kLineSize;
}

int MemberCount(const Draft& draft) {
  return static_cast<int>(std::ssize(draft) - std::ranges::count(draft, kEmptyPlace));
}

bool IsMaxHero(const Draft& draft) {
  return MemberCount(draft) >= kMostMembers;
}

bool HasRoom(const Draft& draft, int line) {
  if (line < 0 || line >= kLines) return false;
  const auto places = std::span(draft).subspan(line * kLineSize, kLineSize);
  return std::ranges::find(places, kEmptyPlace) != places.end();
}

namespace {

TeamMove WishFor(const Draft& draft, int line, const Hero* hero) {
  if (!hero) return TeamMove::Join;
  const int standsIn = LineOf(draft, hero->ID());
  if (line != -1 && standsIn == line) return TeamMove::Leave;
  if (standsIn != -1) return TeamMove::Move;
  switch (hero->HeroState()) {
    case HeroStatus::Fighting: return TeamMove::Recall;
    case HeroStatus::Resting: return TeamMove::Wake;
    case HeroStatus::InChurch: return TeamMove::Revive;
    default: return TeamMove::Join;
  }
}

// Unlinks it from the team it went out with, and sets it as employed by a team or not.
void Enlist(Hero& hero, bool inTeam) {
  if (hero.HasTeam()) hero.LeaveTeam();
  hero.SetEmployment(inTeam ? Hero::Employment::kInPlayerTeam : Hero::Employment::kFree);
}

}  // namespace

TeamChoice ChoiceFor(int team, const Draft& draft, int line, const Hero* hero) {
  const TeamMove move = WishFor(draft, line, hero);
  const int stored = hero ? DataManager::Instance().GetTeamIndex(hero->ID()) : -1;
  if (stored != -1 && stored != team) return {move, true};
  // A leader or member taken out of a team on the road would strand the rest out of town, with
  // the mission never ending.
  if ((move == TeamMove::Leave || move == TeamMove::Move) && Dispatch::IsOut(stored)) {
    return {move, true};
  }
  if (move == TeamMove::Join) {
    return {move, IsMaxHero(draft) || !HasRoom(draft, line)};
  }
  return {move, false};
}

Refusal JoinLine(Draft& draft, int line, int heroId) {
  if (!HasRoom(draft, line)) return Refusal::Quietly();
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return Refusal::Quietly();
  Enlist(*hero, true);
  const auto places = std::span(draft).subspan(line * kLineSize, kLineSize);
  *std::ranges::find(places, kEmptyPlace) = heroId;
  return {};
}

Refusal LeaveDraft(Draft& draft, int heroId) {
  if (LineOf(draft, heroId) == -1) return Refusal::Quietly();
  if (Hero* hero = EntityManager::Instance().GetEntityFromID(heroId)) Enlist(*hero, false);
  std::ranges::replace(draft, heroId, kEmptyPlace);
  return {};
}

Refusal MakeMove(Draft& draft, int line, int heroId, TeamMove move) {
  switch (move) {
    case TeamMove::Join: return JoinLine(draft, line, heroId);
    case TeamMove::Leave: return LeaveDraft(draft, heroId);
    case TeamMove::Move:
      if (!HasRoom(draft, line)) return Refusal::Quietly();
      LeaveDraft(draft, heroId);
      JoinLine(draft, line, heroId);
      return {};
    default: return Refusal::Quietly();
  }
}

Refusal SaveTeam(int team, const Draft& draft) {
  const std::span<int> stored = DataManager::Instance().TeamSlots(team);
  if (stored.empty()) return Refusal::Quietly();
  std::ranges::copy(draft, stored.begin());
  DataManager::Instance().Save();
  return {};
}

Refusal ToggleFavourite(int heroId) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return Refusal::Quietly();
  constexpr int kNotMarked = 0;
  constexpr int kMarked = 1;
  hero->favourite = hero->favourite % 2 == 0 ? kMarked : kNotMarked;
  return {};
}

}  // namespace WorldActions
