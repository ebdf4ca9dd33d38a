#include "Classes/Data/DataHelper.h"

#include <array>
#include <ctime>
#include <optional>

#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Log.h"

namespace {

const Tuning::Constant kHeroExp{"Adventurers.Exp"_tuning};
const Tuning::Constant kFatigueMax{"Adventurers.FatigueMax"_tuning};

int TownHallLevel() {
  return DataManager::Instance().GetBuildingLev(BuildingId::kTownHall);
}

}  // namespace

int DataHelper::HeroLevelByExp(float exp) {
  return Tuning::LevelReached(kHeroExp.Sequence(), exp);
}

int DataHelper::HeroTotalExpByLev(int level) {
  int total = 0;
  for (const auto& [index, step] : kHeroExp.Sequence()) {
    if (index > level) break;
    total = static_cast<int>(static_cast<float>(total) + step.value);
  }
  return total;
}

int DataHelper::HeroSkillPointByExp(float exp) {
  const int levels = HeroLevelByExp(exp) - Tuning::Int("Adventurers.giftLvMin"_tuning);
  if (levels < 0) return 0;
  return ClampToInt(static_cast<float>(levels) / Tuning::Float("Adventurers.giftPerLv"_tuning) +
                    1.f);
}

int DataHelper::HeroSkillPointUsed(const std::map<int, int>& talents) {
  double used = 0;
  for (const auto& [id, level] : talents) used += level;
  return ClampToInt(used);
}

int DataHelper::MaxPeople() {
  const int byClass = DataManager::Instance().GetTownClassReward(TownClassReward::kAdventurerCap);
  const int extra = static_cast<int>(static_cast<float>(byClass) +
                                     NpcBufferHelper::NpcBuffer(NpcBonus::kHeroCap));
  UserData::SetIntValue(SlotKey::kExtraAdventurers, extra);
  const float byHall = DataManager::ByHallLevel("World.HallLvAdventurersMaxNum"_tuning,
                                                std::max(1, TownHallLevel()));
  return static_cast<int>(byHall + static_cast<float>(extra));
}

int DataHelper::GetTeamCount(int hallLevel) {
  return static_cast<int>(DataManager::ByHallLevel("world.GarrisonTeamNumE"_tuning, hallLevel)) +
         static_cast<int>(NpcBufferHelper::NpcBuffer(NpcBonus::kTeams));
}

int DataHelper::GetOpenTeamCount() {
  return GetTeamCount(TownHallLevel());
}

int DataHelper::FatigueMax() {
  return static_cast<int>(static_cast<float>(kFatigueMax.Int()) +
                          NpcBufferHelper::NpcBuffer(NpcBonus::kFatigueCap));
}

int DataHelper::RushPrice(Rush rush, int seconds) {
  return FastBuilding(seconds, RushPercent(rush));
}

int DataHelper::FastBuilding(int seconds, int percent) {
  const float minutes = std::max(1.f, static_cast<float>(seconds) / 60.f);
  const float full = minutes * static_cast<float>(Tuning::Int("World.TimeToToken"_tuning));
  // A share of 100 multiplies by exactly 1.
  return static_cast<int>(full * (static_cast<float>(percent) / 100.f) + 0.999f);
}

int DataHelper::GiftNeedMoney() {
  return Tuning::Int("World.ReFreshLandCostToken"_tuning);
}

int DataHelper::RecruitTime() {
  return DataManager::RecruitTime();
}

int DataHelper::WorldLevelByExp(float exp) {
  return DataManager::WorldLevelByExp(exp);
}

std::string DataHelper::getCurrentTime(const char* format) {
  const std::optional<std::tm> time = engine::Clock::localTime(engine::Clock::seconds());
  if (!time) return {};
  std::array<char, 128> buffer;
  std::string text(buffer.data(), std::strftime(buffer.data(), buffer.size(), format, &*time));
  engine::Log::debug("CurrentTime {}", text);
  return text;
}
