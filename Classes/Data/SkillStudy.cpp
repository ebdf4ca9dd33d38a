#include "Classes/Data/SkillStudy.h"

#include <algorithm>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Util/Format.h"
#include "engine/base/Clock.h"

namespace SkillStudy {
namespace {

using Helper::Format, Helper::TextFromCode;

std::optional<std::string> Begin(skillInfo& record, const skillConfig& row) {
  if (auto lack = checkCondition(row)) return lack;
  DataManager& town = DataManager::Instance();
  town.AddCoin(-row.researchCoin);
  for (const auto& [id, count] : row.ResearchMaterials()) {
    if (count > 0) town.UpdateWorldBagItemNum(id, -count);
  }
  record.level = row.level;
  record.studyDuration = row.researchTime;
  record.studyStart = static_cast<int>(engine::Clock::seconds());
  return std::nullopt;
}

std::optional<std::string> Hurry(skillInfo& record) {
  DataManager& town = DataManager::Instance();
  const int cost = DataHelper::FastBuilding(record.CheckStudyingTime(false));
  if (!town.IsEnoughDiamond(cost)) return TextFromCode(TextCode::LackDiamonds);
  town.AddDiamond(-cost, true);
  record.studyDuration = 0;
  record.studyStart = 0;
  return std::nullopt;
}

}  // namespace

skillInfo& RecordOf(int skillId) {
  std::shared_ptr<skillInfo>& record = DataManager::Instance().learnedSkills[skillId];
  if (!record) record = std::make_shared<skillInfo>(skillInfo{.level = 1});
  return *record;
}

int Fee(const skillConfig& row) {
  const std::map<int, int>& changes = DataManager::Instance().skillPrices;
  const auto change = changes.find(row.id + row.level);
  return row.learnCoin + (change == changes.end() ? 0 : change->second);
}

std::optional<std::string> checkCondition(const skillConfig& row) {
  const DataManager& town = DataManager::Instance();
  if (!town.IsBuildingExist(row.researchBuildingId, row.researchBuildingLv)) {
    const buildingConfig& hall =
        buildingConfigMgr::Instance().Get(row.researchBuildingId, row.researchBuildingLv);
    return Format(TextFromCode(TextCode::SkillNeedsBuilding), row.researchBuildingLv, hall.name);
  }
  for (const auto& [id, count] : row.ResearchMaterials()) {
    if (town.IsBagItemEnough(id, count)) continue;
    const materialConfig* material = DataHelper::FindMaterial(id);
    return material ? Format(TextFromCode(TextCode::SkillNeedsMaterial), count, material->name)
                    : std::string();
  }
  if (town.IsEnoughCoin(row.researchCoin)) return std::nullopt;
  return Format(TextFromCode(TextCode::SkillNeedsGold), row.researchCoin);
}

std::optional<std::string> Study(int skillId, int level) {
  const skillConfig& row = skillConfigMgr::Instance().Get(skillId, std::clamp(level, 1, kLevels));
  const skillInfo* running = DataManager::Instance().CurStudyingSkill(row.buildingId);
  if (running && running->skillId != skillId) return TextFromCode(TextCode::SkillStudyBusy);

  skillInfo& record = RecordOf(skillId);
  const int next = record.CurSkillLv() + 1;
  if (row.level < next) return TextFromCode(TextCode::SkillAlreadyRaised);
  if (row.level > next) return TextFromCode(TextCode::SkillNeedsPreviousLevel);
  return running ? Hurry(record) : Begin(record, row);
}

}  // namespace SkillStudy
