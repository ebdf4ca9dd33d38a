#include "Classes/Data/CloudLimits.h"

#include <algorithm>
#include <limits>

#include "Classes/Data/SlotKeys.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"

namespace CloudLimits {
namespace {

constexpr std::string_view kLastUploadKey = "ldu";
constexpr std::string_view kNextDownloadKey = "ldt";
constexpr int kSecondsPerHour = 3600;
constexpr int kDownloadPause = 3 * 24 * kSecondsPerHour;

std::int64_t Now() {
  return Helper::TimeHelper::Instance().GetTime();
}

}  // namespace

bool IsUploadedToday(int slot) {
  const std::int64_t last = Helper::GetTimeData(kLastUploadKey, slot, SlotKey::kAbsent);
  return last != SlotKey::kAbsent && Helper::GetDays(Now()) <= Helper::GetDays(last);
}

int HoursUntilDownload(int slot) {
  const std::int64_t next = Helper::GetTimeData(kNextDownloadKey, slot, SlotKey::kAbsent);
  if (next <= Now()) return 0;
  const std::int64_t hours = (Helper::SecondsBetween(Now(), next) - 1) / kSecondsPerHour + 1;
  return static_cast<int>(std::min<std::int64_t>(hours, std::numeric_limits<int>::max()));
}

void RecordUpload(int slot) {
  Helper::SetTimeData(kLastUploadKey, slot, Now());
  UserData::Save();
}

void RecordDownload(int slot) {
  Helper::SetTimeData(kNextDownloadKey, slot, Helper::AddSeconds(Now(), kDownloadPause));
  UserData::Save();
}

void ForgetDownloadOfCurrentSlot() {
  UserData::deleteValueForKey(kNextDownloadKey);
}

}  // namespace CloudLimits
