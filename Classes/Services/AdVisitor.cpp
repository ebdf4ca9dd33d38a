#include "Classes/Services/AdVisitor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "Classes/Battle/OpenBox.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace {

constexpr std::string_view kLastVisitKey = "ad2";
constexpr std::string_view kGiftsTodayKey = "ad3";
constexpr std::string_view kVisitorKey = "ad4";
constexpr int kNeverVisited = -1;
constexpr int kGiftsPerDay = 1;

constexpr std::array kVisitors = {"hero1011", "hero1031", "hero1040", "hero1051", "hero1060"};
constexpr int kLastVisitor = static_cast<int>(kVisitors.size()) - 1;

int CurrentVisitor() {
  return std::clamp(UserData::GetIntValue(kVisitorKey, 0), 0, kLastVisitor);
}

void ChooseVisitor() {
  UserData::SetIntValue(kVisitorKey, engine::Random::rules().range(0, kLastVisitor));
}

int GiftsToday() {
  return UserData::GetIntValue(kGiftsTodayKey, 0);
}

// Kept in 64 bits: the seconds since the epoch outgrow an int in 2086, where they wrapped round to
// a claim long ago and the day's gift could be taken again and again.
std::int64_t LastVisit() {
  return Helper::AddSeconds(UserData::GetTimeValue(kLastVisitKey, kNeverVisited),
                            Helper::kRewardEpoch);
}

bool HasVisited() {
  return UserData::GetTimeValue(kLastVisitKey, kNeverVisited) != kNeverVisited;
}

void SetLastVisit(std::int64_t time) {
  UserData::SetTimeValue(kLastVisitKey, Helper::SecondsBetween(Helper::kRewardEpoch, time));
}

// A local day's place among the days; only their order counts. Mends the last day of a leap year
// and New Year's Day counting as one day, which kept the visitor away all of New Year's Day.
std::int64_t LocalDayOrder(std::int64_t seconds) {
  constexpr int kPlacesPerYear = 366;
  const Helper::LocalDay day = Helper::GetLocalDay(seconds);
  return day.year * kPlacesPerYear + day.yearDay;
}

// Above 0 on a later day, below 0 when the clock has been set back.
std::int64_t DaysSinceVisit() {
  return LocalDayOrder(Helper::TimeHelper::Instance().GetTime()) - LocalDayOrder(LastVisit());
}

}  // namespace

const char* AdVisitor::Figure() {
  return kVisitors[CurrentVisitor()];
}

bool AdVisitor::IsDoneForToday() {
  return HasVisited() && DaysSinceVisit() == 0 && GiftsToday() >= kGiftsPerDay;
}

void AdVisitor::Claim() {
  const int box = Tuning::Int(Tuning::Format("Ad.AdNpc{}Awardbox"_tuning, CurrentVisitor() + 1));
  SetLastVisit(Helper::TimeHelper::Instance().GetTime());
  UserData::SetIntValue(kGiftsTodayKey, GiftsToday() + 1);
  ChooseVisitor();
  OpenBoxId(box, nullptr, false, true);
  DataManager::Instance().Save();
}

void AdVisitor::BackdateLastClaim() {
  constexpr int kMinute = 60;
  if (!HasVisited()) return;
  SetLastVisit(Helper::AddSeconds(LastVisit(), -kMinute));
}

int Helper::CheckingAdShow(int& wait) {
  constexpr int kDay = 24 * 60 * 60;
  if (!HasVisited() || DaysSinceVisit() > 0) {
    UserData::SetIntValue(kGiftsTodayKey, 0);
    ChooseVisitor();
    return 0;
  }
  if (DaysSinceVisit() < 0) return AdVisitor::kUnavailable;

  const std::int64_t now = TimeHelper::Instance().GetTime();
  if (AdVisitor::IsDoneForToday()) {
    wait = kDay - GetDaySeconds(now);
    return AdVisitor::kUnavailable;
  }
  const int cooldown =
      static_cast<int>(Tuning::Series("Ad.NpcAppearCdE"_tuning, std::max(GiftsToday(), 1)));
  const std::int64_t elapsed = Helper::SecondsBetween(LastVisit(), now);
  if (elapsed >= cooldown) return GiftsToday();
  // Past the last date every time falls on one day, so the two may lie far apart.
  wait = static_cast<int>(std::min<std::int64_t>(Helper::SecondsBetween(elapsed, cooldown),
                                                 std::numeric_limits<int>::max()));
  return AdVisitor::kUnavailable;
}

void jniShowAd() {
  PlatformServices::Instance().jniShowAd();
}
