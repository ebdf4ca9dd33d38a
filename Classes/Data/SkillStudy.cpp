/*
 * Quotes, starts and finishes the town's studies of skills. A study has no object of its own: it
 * is the skill's record with a start and a duration set, and the record's level is raised as soon
 * as the study begins. QuoteStudy therefore has to tell a level under study from a learned one,
 * and Study asks it again at payment, so that both go by the same rules.
 */
#include "Classes/Data/SkillStudy.h"

#include <algorithm>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "engine/base/Clock.h"

namespace SkillStudy {

// Looking is enough to create the record, so even a quote leaves one behind at level 1.
skillInfo& RecordOf(int skillId) {
  std::shared_ptr<skillInfo>& record = DataManager::Instance().learnedSkills[skillId];
  if (!record) record = std::make_shared<skillInfo>(skillInfo{.level = 1});
  return *record;
}

// The change is looked up under the sum of id and level, 1003 for id 1000 at level 3, and is added
// to the row's fee rather than replacing it: 500 with a change of -50 gives 450.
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
    // The material table is asked only about a material that is short.
    if (town.IsBagItemEnough(id, count)) continue;
    if (!DataHelper::FindMaterial(id)) return Refusal::Quietly();
    return Refusal::Because(TextCode::SkillNeedsMaterial, count, {Refusal::Named::kMaterial, id});
  }
  if (town.IsEnoughCoin(row.researchCoin)) return {};
  return Refusal::Because(TextCode::SkillNeedsGold, row.researchCoin);
}

namespace {

// Brings the level into 1 to 6, so 0 reads row 1 and 9 reads row 6. Callers go on with row.level,
// not with the level they were given.
const skillConfig& RowOf(int skillId, int level) {
  return skillConfigMgr::Instance().Get(skillId, std::clamp(level, 1, kLevels));
}

}  // namespace

Quote QuoteStudy(int skillId, int level) {
  DataManager& town = DataManager::Instance();
  const skillConfig& row = RowOf(skillId, level);
  skillInfo* studied = town.CurStudyingSkill(row.buildingId);
  // A study whose time ran out before anybody looked is over: it keeps no hall busy, its level is
  // learned, and finishing it asks no diamonds.
  const bool over = studied && studied->CheckStudyingTime(false) == 0;
  if (over && studied->skillId == skillId && studied->level == row.level) return {};
  skillInfo* running = over ? nullptr : studied;

  // Another level of the skill keeps its own price while one runs.
  Quote quote;
  if (running && running->skillId == skillId && running->level == row.level) {
    quote.And(Currency::kDiamonds,
              DataHelper::RushPrice(Rush::kStudy, running->CheckStudyingTime(false)));
  } else {
    quote.And(Currency::kGold, row.researchCoin);
    if (running && running->skillId != skillId) {
      quote.Refuse(Refusal::Because(TextCode::SkillStudyBusy));
    }
  }
  const skillInfo& record = RecordOf(skillId);
  // A study that is over but not yet closed counts with its full level: after level 3 has run out,
  // learned is 3 and level 4 is the one that passes the two checks below.
  const int learned = over && studied == &record ? record.level : record.CurSkillLv();
  if (row.level < learned + 1) quote.Refuse(Refusal::Because(TextCode::SkillAlreadyRaised));
  if (row.level > learned + 1) quote.Refuse(Refusal::Because(TextCode::SkillNeedsPreviousLevel));
  // Not asked while a study runs: finishing one needs no materials, since Study took them at its
  // start.
  if (!running) quote.Refuse(checkCondition(row));
  return town.Checked(quote);
}

Refusal Study(int skillId, int level, const Quote& shown) {
  DataManager& town = DataManager::Instance();
  const skillConfig& row = RowOf(skillId, level);
  skillInfo* studied = town.CurStudyingSkill(row.buildingId);
  // Decided before the payment and before the old study is closed, while its record still shows
  // what was being studied.
  const bool finishing = studied && studied->skillId == skillId && studied->level == row.level;
  if (const Refusal why = town.Pay(QuoteStudy(skillId, level), shown)) return why;
  // A study whose time is up ends here.
  if (studied) studied->CheckStudyingTime(true);
  skillInfo& record = RecordOf(skillId);
  if (finishing) {
    // Clearing the times is all that finishing takes, as the level was raised at the start.
    record.studyDuration = 0;
    record.studyStart = 0;
    return {};
  }
  for (const auto& [id, count] : row.ResearchMaterials()) {
    if (count > 0) town.UpdateWorldBagItemNum(id, -count);
  }
  record.level = row.level;
  record.studyDuration = row.researchTime;
  // Mends a study begun in the clock's first second: its start, 0, is that of no study, and it
  // ended at once.
  record.studyStart = std::max<std::int64_t>(1, engine::Clock::seconds());
  return {};
}

}  // namespace SkillStudy
