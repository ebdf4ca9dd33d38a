/*
 * Runs the recruiting timer, names new adventurers, turns NPC experience into levels and finds the
 * skills a building teaches. Most of it matches configuration tables against the town's state. The
 * NPC levels are a derived copy of the experience, so CalNpcLevel has to run after npcExp changes.
 * The skill lookups share one search over all levels of each skill.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/TownAdventurers.h"
#include "Classes/Util/Calendar.h"
#include "engine/base/Random.h"

namespace {

// The special adventurers of this quality come from the gashapon's guaranteed draw.
constexpr int kGashaponQuality = 4;

// The skills that have a level meeting the condition.
template <class Condition>
std::vector<int> SkillsWhere(Condition condition) {
  std::vector<int> ids;
  for (const auto& [id, levels] : skillConfigMgr::Instance()) {
    const auto meets = [&](const auto& level) { return condition(level.second); };
    // One level is enough, but that same level has to meet the whole condition.
    if (std::ranges::any_of(levels, meets)) ids.push_back(id);
  }
  return ids;
}

// A row's totalExp is what it takes to reach its level, so the first row above exp is the next
// level. With totals of 0, 100 and 300 for levels 1 to 3, an exp of 150 gives level 2 and a
// progress of 50 / 200 = 0.25. The group must not be empty, because the end of the table is read
// from its last row.
TownState::npcLvInfo LevelAt(const npclvConfigMgr::Group& levels, int exp) {
  int levelStart = 0;
  for (const auto& [level, row] : levels) {
    if (row.totalExp > exp) {
      const float progress =
          static_cast<float>(exp - levelStart) / static_cast<float>(row.totalExp - levelStart);
      return {level - 1, progress, levelStart, row.totalExp};
    }
    levelStart = row.totalExp;
  }
  // At or beyond the last total there is no next level, so progress and the next level's
  // experience keep their defaults.
  return {.level = levels.rbegin()->first, .levelStartExp = levelStart};
}

}  // namespace

int DataManager::RecruitTime() {
  return Tuning::Int("World.ReFreshLandTime"_tuning);
}

void DataManager::ResetRecruitTime(bool addPeriod) {
  // Without addPeriod the next recruiting is due at once.
  nextRecruitTime = Helper::AddSeconds(WallClockTime(), addPeriod ? RecruitTime() : 0);
}

int DataManager::CalRecruitTime() const {
  const std::int64_t left = Helper::SecondsBetween(WallClockTime(), nextRecruitTime);
  // A moment that has passed gives 0, and a very distant one stops at the largest int instead of
  // wrapping in the cast.
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void DataManager::CreateHeroName(peopleInfo& candidate) {
  // A candidate who already has a name keeps it, so repeated calls do not rename anyone.
  if (!candidate.name.empty()) return;

  const std::set<std::string> taken = TownAdventurers::Instance().GeneratedNames();
  std::vector<int> freeIds;
  std::vector<int> takenIds;
  for (const auto& [id, row] : nameConfigMgr::Instance()) {
    const std::string name = Helper::FindNameStr(id, candidate.gender);
    // An id without a name for this gender is left out of both lists.
    if (!name.empty()) (taken.contains(name) ? takenIds : freeIds).push_back(id);
  }
  // A large town has more adventurers than there are names.
  const std::vector<int>& choice = freeIds.empty() ? takenIds : freeIds;
  // Nothing to pick from: the candidate stays nameless.
  if (choice.empty()) return;
  candidate.nameId = engine::Random::rules().pick(choice);
  candidate.name = Helper::FindNameStr(candidate.nameId, candidate.gender);
}

void DataManager::GetGashaponHeroCount(std::vector<int>& owned, std::vector<int>& missing) const {
  // Both lists are added to, not cleared first.
  for (const auto& [id, row] : spheroConfigMgr::Instance()) {
    if (row.quality != kGashaponQuality) continue;
    (TownAdventurers::Instance().IsSpHeroExist(id) ? owned : missing).push_back(id);
  }
}

bool DataManager::CalNpcLevel(int npc) {
  const auto& levels = npclvConfigMgr::Instance().Get(npc);
  if (levels.empty()) return false;
  // An NPC without experience so far gets an entry with 0.
  int& exp = npcExp[npc];
  // The stored experience itself is cut to the last row's total, so the surplus is lost: with a
  // last total of 300, 450 becomes 300.
  exp = std::min(exp, levels.rbegin()->second.totalExp);
  npcLevels[npc] = LevelAt(levels, exp);
  return true;
}

bool DataManager::CalNpcLevel(int npc, int& level, float& progress, int& levelStartExp,
                              int& nextLevelExp) {
  // On failure the caller's variables keep their values.
  if (!CalNpcLevel(npc)) return false;
  const npcLvInfo& info = npcLevels[npc];
  level = info.level;
  progress = info.progress;
  levelStartExp = info.levelStartExp;
  nextLevelExp = info.nextLevelExp;
  return true;
}

std::vector<int> DataManager::GetStudySkills(int building) const {
  return SkillsWhere([building](const skillConfig& row) { return row.buildingId == building; });
}

std::vector<int> DataManager::GetStudySkills(int building, int classId, int level) const {
  return SkillsWhere([&](const skillConfig& row) {
    return row.buildingId == building && row.classId == classId && row.learnHeroLv <= level;
  });
}

skillInfo* DataManager::CurStudyingSkill(int building) {
  for (int id : GetStudySkills(building)) {
    const auto learned = learnedSkills.find(id);
    if (learned == learnedSkills.end() || !learned->second) continue;
    skillInfo& skill = *learned->second;
    // A start time of 0 or less means that the skill is not being studied.
    if (skill.studyStart <= 0) continue;
    // The key is copied into the skill, so that the caller can tell from the result which skill it
    // is. The pointer refers to the entry in learnedSkills, not to a copy.
    skill.skillId = id;
    return &skill;
  }
  return nullptr;
}
