#include "Classes/Data/SkillStudy.h"

#include <algorithm>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "engine/base/Clock.h"

namespace SkillStudy {
namespace {

Refusal Begin(skillInfo& record, const skillConfig& row) {
  if (const Refusal lack = checkCondition(row)) return lack;
  DataManager& town = DataManager::Instance();
  town.TrySpend(Currency::kGold, row.researchCoin);
  for (const auto& [id, count] : row.ResearchMaterials()) {
    if (count > 0) town.UpdateWorldBagItemNum(id, -count);
  }
  record.level = row.level;
  record.studyDuration = row.researchTime;
  record.studyStart = static_cast<int>(engine::Clock::seconds());
  return {};
}

Refusal Hurry(skillInfo& record) {
  const int cost = DataHelper::FastBuilding(record.CheckStudyingTime(false));
  if (const Refusal short_ = DataManager::Instance().TrySpend(Currency::kDiamonds, cost)) {
    return short_;
  }
  record.studyDuration = 0;
  record.studyStart = 0;
  return {};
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

Refusal checkCondition(const skillConfig& row) {
  const DataManager& town = DataManager::Instance();
  if (!town.IsBuildingExist(row.researchBuildingId, row.researchBuildingLv)) {
    return Refusal::Because(TextCode::SkillNeedsBuilding, row.researchBuildingLv,
                            {Refusal::Named::kBuilding, row.researchBuildingId});
  }
  for (const auto& [id, count] : row.ResearchMaterials()) {
    if (town.IsBagItemEnough(id, count)) continue;
    if (!DataHelper::FindMaterial(id)) return Refusal::Quietly();
    return Refusal::Because(TextCode::SkillNeedsMaterial, count, {Refusal::Named::kMaterial, id});
  }
  if (!town.CheckSpend(Currency::kGold, row.researchCoin)) return {};
  return Refusal::Because(TextCode::SkillNeedsGold, row.researchCoin);
}

Refusal Study(int skillId, int level) {
  const skillConfig& row = skillConfigMgr::Instance().Get(skillId, std::clamp(level, 1, kLevels));
  skillInfo* running = DataManager::Instance().CurStudyingSkill(row.buildingId);
  // A study whose time ran out before anybody looked is over: it keeps no hall busy, and finishing
  // it asks no diamonds.
  if (running && running->CheckStudyingTime(true) == 0) {
    if (running->skillId == skillId && running->level == row.level) return {};
    running = nullptr;
  }
  if (running && running->skillId != skillId) return Refusal::Because(TextCode::SkillStudyBusy);

  skillInfo& record = RecordOf(skillId);
  const int next = record.CurSkillLv() + 1;
  if (row.level < next) return Refusal::Because(TextCode::SkillAlreadyRaised);
  if (row.level > next) return Refusal::Because(TextCode::SkillNeedsPreviousLevel);
  return running ? Hurry(record) : Begin(record, row);
}

}  // namespace SkillStudy
