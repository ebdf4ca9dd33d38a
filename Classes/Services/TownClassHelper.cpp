/*
 * Measures the conditions of a town class against the current town. CheckTownUpdate looks up the
 * class and passes its condition ids to CheckQuest, which picks the measurement by the condition's
 * type and returns value and target for IsMet to compare.
 */
#include "Classes/Services/TownClassHelper.h"

#include "Classes/Config/TownTables.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroPreview.h"

namespace {

enum QuestKind {
  kBuildingLevel = 1,
  kWorldLevel = 2,
  kAdventurers = 3,
  kSpecialAdventurers = 4,
  kTeamPower = 5,
  kRegionOpen = 40,
};

// The value must lie below the target: a plain 0 of 0 would count as met.
constexpr QuestProgress kNeverMet{.value = -1, .target = 0};

// Summed in a double and held at the top of the int range: many strong teams would otherwise
// overflow into a negative power that no promotion could reach.
int PowerOfAllTeams() {
  double power = 0;
  for (int heroId : DataManager::Instance().teamSlots) {
    if (Hero* hero = EntityManager::Instance().GetEntityFromID(heroId)) {
      power += HeroPreview::BattleScore(*hero);
    }
  }
  return ClampToInt(power);
}

}  // namespace

QuestProgress Helper::CheckQuest(int conditionId, int& kind, std::string& text) {
  const questtypeConfig* quest = questtypeConfigMgr::Instance().Find(conditionId);
  // The caller's kind and text stay as they were here, whereas a known condition of an unknown
  // type still fills them in.
  if (!quest) return kNeverMet;
  kind = quest->type;
  text = quest->desc;

  const DataManager& data = DataManager::Instance();
  switch (quest->type) {
    case kBuildingLevel: return {data.GetBuildingLev(quest->param), quest->target};
    case kWorldLevel: return {data.worldLevel, quest->target};
    case kAdventurers: return {EntityManager::Instance().GetCount(), quest->target};
    case kSpecialAdventurers: return {EntityManager::Instance().GetSpCount(), quest->target};
    case kTeamPower: return {PowerOfAllTeams(), quest->target};
    // A yes-or-no condition is expressed as 1 of 1 or 0 of 1, and the row's own target is not
    // read.
    case kRegionOpen: return {data.IsMapOpened(quest->param) ? 1 : 0, 1};
    default: return kNeverMet;
  }
}

bool TownClassHelper::CheckTownUpdate(int townClass, Conditions& conditions) {
  const townclassConfig* row = townclassConfigMgr::Instance().Find(townClass);
  if (!row) return false;

  const auto questIds = row->Quests();
  bool allMet = true;
  for (std::size_t slot = 0; slot < questIds.size(); ++slot) {
    // An unused slot is left untouched, so its kind is 0 only if the caller passed in fresh
    // conditions.
    if (questIds[slot] == 0) continue;
    Condition& condition = conditions[slot];
    condition.progress = Helper::CheckQuest(questIds[slot], condition.kind, condition.text);
    // Measured before the &&, so the conditions after an unmet one are still filled in.
    allMet = allMet && condition.progress.IsMet();
  }
  return allMet;
}
