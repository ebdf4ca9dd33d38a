#include "Classes/Data/CloudLimits.h"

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

int Now() {
  return Helper::TimeHelper::Instance().GetTime();
}

}  // namespace

bool IsUploadedToday(int slot) {
  const int last = Helper::GetIntData(kLastUploadKey, slot, SlotKey::kAbsent);
  return last != SlotKey::kAbsent && Helper::GetDays(Now()) <= Helper::GetDays(last);
}

int HoursUntilDownload(int slot) {
  const int next = Helper::GetIntData(kNextDownloadKey, slot, SlotKey::kAbsent);
  return next <= Now() ? 0 : (next - Now() - 1) / kSecondsPerHour + 1;
}

void RecordUpload(int slot) {
  Helper::SetIntData(kLastUploadKey, slot, Now());
  UserData::Save();
}

void RecordDownload(int slot) {
  Helper::SetIntData(kNextDownloadKey, slot, Now() + kDownloadPause);
  UserData::Save();
}

void ForgetDownloadOfCurrentSlot() {
  UserData::deleteValueForKey(kNextDownloadKey);
}

}  // namespace CloudLimits
