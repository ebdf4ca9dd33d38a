/*
 * Derives what the records do not store: the time left, from wall-clock times, and an adventurer's
 * art names, from name, class and gender.
 */
#include "Classes/Data/Records.h"

#include <fmt/format.h>

#include "Classes/Config/HeroTables.h"
#include "Classes/Data/Arithmetic.h"

namespace {

const spheroConfig* SpecialHeroNamed(const std::string& name) {
  for (const auto& [id, row] : spheroConfigMgr::Instance()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

int buildingInfo::SecondsLeft() const {
  return finishTime > 0 ? std::max(0, SecondsUntil(finishTime)) : 0;
}

int buildingInfo::UpdateTime() {
  const int left = SecondsLeft();
  // The fresh record also clears the finish time, so a second call cannot raise the level again.
  // Adding in double lets the clamp hold a level at the top of int.
  if (finishTime > 0 && left == 0) *this = {.level = ClampToInt(level + 1.0)};
  return left;
}

int skillInfo::CheckStudyingTime(bool clear) {
  if (studyStart <= 0) return 0;
  const int left = SecondsUntil(static_cast<double>(studyStart) + studyDuration);
  if (left > 0) return left;
  // While a start is set, CurSkillLv counts one level less; clearing it makes the studied level
  // count.
  if (clear) {
    studyDuration = 0;
    studyStart = 0;
  }
  return 0;
}

std::string peopleInfo::GetAniFileName() const {
  if (const auto* special = SpecialHeroNamed(name)) return fmt::format("sphero{:02}", special->id);
  // Class 3 and gender 1 give "hero031", and the same once hired, when the class is -3.
  return fmt::format("hero{:02}{}", TargetId(), gender);
}

std::string peopleInfo::GetTxBFileName() const {
  if (const auto* special = SpecialHeroNamed(name)) {
    return fmt::format("herosp{:02}_b.png", special->id);
  }
  return fmt::format("hero{:02}{}{}_b.png", TargetId(), gender, variant);
}

int ManufactureJob::SecondsLeft() const {
  return ClampToInt(static_cast<double>(startTime) + duration -
                    static_cast<double>(WallClockTime()));
}
