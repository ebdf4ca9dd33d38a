/*
 * Finds candidates and hires them. A search first passes its timer or payment, then replaces the
 * shared candidate list, and a paid one may put a special adventurer at its head. Hire turns an
 * entry of that list into a registered hero and marks the entry, which stays in the list. The
 * daily allowance is a separate count that the searches here do not consult.
 */
#include "Classes/FSM/Recruitment.h"

#include <algorithm>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Drops.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

namespace Recruitment {
namespace {

enum DrawMode { kFreeDraw, kPaidDraw };

void DrawCandidates(DrawMode mode, int questType) {
  std::vector<peopleInfo>& candidates = DataManager::Instance().recruitCandidates;
  // The draw appends, so the old candidates have to go first.
  candidates.clear();
  DataHelper::AdventurersAppearQualityRate(mode, candidates);
  AchievementHelper::Instance().UpdateAchievement(questType, AchievementHelper::kAnyTarget, 1,
                                                  true);
}

// The fewer special adventurers the town has, the likelier the next.
const spheroConfig* RollSpecial() {
  int owned = 0;
  std::vector<const spheroConfig*> available;
  for (const auto& [id, row] : spheroConfigMgr::Instance()) {
    if (EntityManager::Instance().IsSpHeroExist(id)) {
      // Counts every special adventurer in town, also those that can't be recruited.
      ++owned;
    } else if (row.recruitable != 0) {
      available.push_back(&row);
    }
  }
  if (available.empty()) return nullptr;

  constexpr int kOwnedWithoutBonus = 3;
  int chance = Tuning::Int("Adventurers.SpAdventurersRate"_tuning);
  // The bonus depends on owning 0, 1 or 2; from the third on only the base rate is left.
  if (owned < kOwnedWithoutBonus)
    chance += Tuning::Int(Tuning::Format("Adventurers.SpHero{}Rate"_tuning, owned));
  engine::Random& random = engine::Random::rules();
  // With a base rate of 5 and a bonus of 10, rolls from 1 to 15 succeed.
  return random.range(1, 100) <= chance ? random.pick(available) : nullptr;
}

int SpecialIdOf(const peopleInfo& candidate) {
  const spheroConfigMgr& rows = spheroConfigMgr::Instance();
  // The name is the link back to the table: SearchForDiamonds copies it from the row into the
  // candidate, and hiring and preview find the row again here.
  const auto found = std::ranges::find_if(
      rows, [&](const auto& entry) { return entry.second.name == candidate.name; });
  return found == rows.end() ? Hero::kOrdinary : found->first;
}

}  // namespace

Refusal SearchForFree() {
  DataManager& town = DataManager::Instance();
  if (town.CalRecruitTime() > 0) return Refusal::Because(TextCode::RefreshNotDue);
  // Restarted only once the search is certain, so a refusal leaves the timer alone.
  town.ResetRecruitTime(true);
  DrawCandidates(kFreeDraw, QuestType::kTimedRecruitment);
  return {};
}

Quote QuotePaidSearch() {
  return DataManager::Instance().Checked(
      Quote::Of(Currency::kDiamonds, DataHelper::GiftNeedMoney()));
}

Refusal SearchForDiamonds(bool& foundSpecial, const Quote& shown) {
  DataManager& town = DataManager::Instance();
  foundSpecial = false;
  // The price is worked out afresh and compared with the one shown. Paying comes before the draw,
  // so a refusal keeps the old list.
  if (const Refusal why = town.Pay(QuotePaidSearch(), shown)) return why;
  DrawCandidates(kPaidDraw, QuestType::kInstantRecruitment);

  const spheroConfig* special = RollSpecial();
  if (!special) return {};
  // The special adventurer overwrites the first candidate drawn, so the list keeps its length. It
  // needs at least one entry.
  peopleInfo& first = town.recruitCandidates.front();
  first.name = special->name;
  // The id is stored negated in the field for the name.
  first.nameId = -special->id;
  first.gender = special->gender;
  first.classId = special->baseClass;
  first.quality = special->quality;
  first.talents = {special->gift1, special->gift2, special->gift3};
  foundSpecial = true;
  return {};
}

int DoCardAlgo() {
  constexpr int kCardBox = 17111401;
  DropList drops;
  boxDrop(kCardBox, drops);
  int cards = 0;
  // Adds up the amounts, not the entries: drops of 2 and 3 make 5 cards.
  for (const Reward& drop : drops) cards += drop.amount;
  return cards;
}

int GrantSearchCards() {
  const int cards = DoCardAlgo();
  if (cards > 0) DataManager::Instance().Earn(Currency::kHeroCards, cards);
  return cards;
}

bool HasDailyAllowance() {
  return SdkHelper::Instance().GetChannelId() == Channel::kUc;
}

Allowance UseAllowance(int used) {
  // Stored as day * 1000 + searches left, which grows past an int in the year 7783; kept in 64
  // bits as a time is, so a town saved before then reads the same.
  constexpr const char* kKey = "TimesLeft";
  constexpr int kDayStep = 1000;
  const std::int64_t today = Helper::GetDays(engine::Clock::seconds());
  std::int64_t stored = UserData::GetTimeValue(kKey, -1);
  // A new day refills the count: day 20000 is stored as 20000030. The default of -1 divides to 0
  // and is refilled as well. A stored day later than today is kept.
  if (stored / kDayStep < today) stored = today * kDayStep + kDailySearches;
  // Tested before the deduction: with 2 left, using 1 returns 1 and still open, and the next call
  // finds it closed and deducts nothing. Passing 0 only reads the count.
  const bool open = stored % kDayStep > 1;
  if (open) stored -= used;
  UserData::SetTimeValue(kKey, stored);
  return {static_cast<int>(stored % kDayStep), open};
}

int LevelOf(const peopleInfo& candidate) {
  // A candidate without experience is level 1 and needs no lookup.
  return candidate.exp > 0 ? DataHelper::HeroLevelByExp(static_cast<float>(candidate.exp)) : 1;
}

HeroAttr AttributesOf(const peopleInfo& candidate) {
  return HeroPreview::Candidate(candidate, SpecialIdOf(candidate), LevelOf(candidate));
}

Refusal Hire(peopleInfo& candidate) {
  // Stops a second hire of the same entry, which would also flip the sign of its class back.
  if (candidate.IsRecruited()) return Refusal::Quietly();
  EntityManager& registry = EntityManager::Instance();
  if (registry.GetCount() >= DataHelper::MaxPeople()) return Refusal::Because(TextCode::HeroLimit);
  const Hero& hero = registry.RegisterEntity(
      MakeNewcomer(candidate, candidate.classId, SpecialIdOf(candidate)), true);
  // The negative class is the mark of a hired candidate. It is set after MakeNewcomer, which needs
  // the positive id.
  candidate.classId = -candidate.classId;
  TownView::Instance().UpdateHeroCount();
  WriteTownLog(LogIndex::kTown, LogLine::kJoinedTown, hero.LogToken());
  return {};
}

}  // namespace Recruitment
