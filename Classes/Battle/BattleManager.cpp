/*
 * Runs the battles, one per team leader, and carries their progress through the slot's save. Load
 * builds no battle: it parks the saved floor and wave count in pending_, and RegisterBattle
 * applies them once the leader starts a battle again. A decided battle is only marked finished;
 * Update drops it on a later tick, or Save does when no tick is running. busy_ marks a tick, so
 * that code called from inside a battle neither starts a second tick nor has Save delete the
 * battle it came from.
 */
#include "Classes/Battle/BattleManager.h"

#include <algorithm>

#include "Classes/Battle/Floors.h"
#include "Classes/Battle/Team.h"
#include "Classes/Battle/TeamStates.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Data/SlotText.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"

using engine::Log;

namespace {

constexpr const char* kBattleKey = SlotKey::kBattles;

// Lets a side that has just been put on stage catch up with what it is doing.
void Resume(Team& side) {
  // Calls Enter directly instead of through ChangeState, so the side stays in the state it is in.
  if (side.GetFSM()->isInState(ReadyBattle::Instance())) {
    ReadyBattle::Instance().Enter(&side);
  } else if (side.GetFSM()->isInState(WinBattle::Instance())) {
    WinBattle::Instance().Enter(&side);
  } else {
    ReadyBattle::Instance().Exit(&side);
  }
  TownView::Instance().ShowFallen(side);
}

}  // namespace

BattleManager& BattleManager::Instance() {
  // Never destroyed: at exit the adventurers that its battles point at may already be gone.
  static BattleManager& battles = []() -> BattleManager& {
    BattleManager& made = engine::forever<BattleManager>();
    Fights::Install(made);
    return made;
  }();
  return battles;
}

Battle* BattleManager::GetBattleFromID(int leaderId) const {
  const auto found = battles_.find(leaderId);
  return found == battles_.end() ? nullptr : found->second.get();
}

Battle* BattleManager::RegisterBattle(std::unique_ptr<Battle> battle) {
  // A refused battle is destroyed on return, since this function owns it by then.
  if (!battle || battles_.contains(battle->id)) {
    Log::error("!!!ERROR BattleManager::RegisterBattle");
    return nullptr;
  }
  // A team that was sent home after the load starts on the road again, not on its old floor.
  const auto saved = pending_.extract(battle->id);
  // extract uses up the saved entry even when road and dungeon do not match, so progress is
  // applied once at most.
  if (saved && IsRoadLayer(saved.mapped().layerCode) == battle->IsOnRoad()) {
    battle->layerCode = saved.mapped().layerCode;
    // The saved count holds only below the number of waves just drawn. With 4 drawn, a saved 2
    // leaves 2, a saved 6 leaves all 4, and -1 becomes 0.
    if (saved.mapped().wavesLeft < std::ssize(battle->waves)) {
      battle->wavesLeft = std::max(saved.mapped().wavesLeft, 0);
    }
  }
  const int id = battle->id;
  return battles_.emplace(id, std::move(battle)).first->second.get();
}

void BattleManager::Start(int leaderId, int layerCode) {
  RegisterBattle(std::make_unique<Battle>(leaderId, layerCode));
}

std::optional<int> BattleManager::LayerCodeOf(const Team& heroes) const {
  const Battle* battle = heroes.GetBattle();
  return battle ? std::optional(battle->layerCode) : std::nullopt;
}

void BattleManager::GiveUp(int leaderId, Team& heroes) {
  const Battle* battle = GetBattleFromID(leaderId);
  // A finished battle may still be in the map, waiting for deletion, and must not be lost a second
  // time.
  if (battle && !battle->finished) heroes.LostBattle(true);
}

void BattleManager::Show(Team& heroes, bool homeward) {
  // The team must have a battle here, whereas LayerCodeOf also answers for a team without one.
  const int layerCode = heroes.GetBattle()->layerCode;
  // The sign carries the direction: layer 203 is passed as 203 on the way out and as -203
  // homeward.
  TownView::Instance().OpenBattleView(homeward ? -layerCode : layerCode);

  heroes.RevisePositon(true);
  heroes.LoadHeroArmature(false);
  Resume(heroes);
  if (Team* monsters = heroes.Opponents()) {
    monsters->LoadMonsterArmature(false);
    Resume(*monsters);
  }
}

std::unique_ptr<Battle> BattleManager::RemoveBattle(Battle* battle) {
  auto entry = battles_.extract(battle->id);
  return entry ? std::move(entry.mapped()) : nullptr;
}

void BattleManager::Update(float dt) {
  if (busy_) return;
  busy_ = true;
  for (auto entry = battles_.begin(); entry != battles_.end();) {
    if (entry->second->finished) {
      // erase returns the next entry, which keeps the loop valid. A battle that finishes in the
      // Update below stays until a later tick or Save.
      entry = battles_.erase(entry);
    } else {
      entry->second->Update(dt);
      ++entry;
    }
  }
  busy_ = false;
}

bool BattleManager::DoTracing(int leaderId) {
  // Runs over all battles even when the leader has none, and then no battle is followed.
  for (const auto& [id, battle] : battles_) battle->followed = id == leaderId;
  return battles_.contains(leaderId);
}

void BattleManager::Save() {
  // A reward may save the game from inside the very battle that has just been decided.
  if (!busy_) std::erase_if(battles_, [](const auto& entry) { return entry.second->finished; });

  Json record = Json::Object();
  for (const auto& [id, battle] : battles_) {
    // During a tick the finished ones are still in the map, so they are left out of the record
    // here.
    if (battle->finished) continue;
    record.Set(id, Json::ArrayOf(std::array{battle->layerCode, battle->wavesLeft,
                                            static_cast<int>(battle->heroTeam->food),
                                            static_cast<int>(battle->monsterTeam->food)}));
  }
  const std::string text = record.Text();
  Log::debug("battle:{}", text);
  UserData::SetStringValue(kBattleKey, text);
}

void BattleManager::Load() {
  const auto holdsBattles = [](std::string_view saved) {
    return SlotText::IsObject(saved) && !SlotText::HoldsNothing(saved);
  };
  const std::string text =
      SlotText::Read(kBattleKey, holdsBattles, SlotText::IsObject).value_or("");
  // Without a readable record, pending_ keeps what it held.
  if (text.empty()) return;
  pending_.clear();
  const Json record = Json::Parse(text);
  for (const Json::Member& member : record.Members()) {
    const std::vector<int> numbers = JsonCheck().Ints(member.value);
    // A damaged record must not send a battle to a floor that does not exist.
    if (numbers.size() < 2 || !FindFloor(numbers[0])) continue;
    // The wave count is stored unchecked, because its limit is known only when RegisterBattle has
    // a battle with drawn waves.
    pending_[member.Id()] = {.layerCode = numbers[0], .wavesLeft = numbers[1]};
  }
}

void BattleManager::Clear(bool deleteSave) {
  if (deleteSave) UserData::deleteValueForKey(kBattleKey);
  Delete();
  pending_.clear();
  busy_ = false;
}

void BattleManager::Delete() {
  // Leaves pending_ and the saved record alone, unlike Clear.
  battles_.clear();
}

std::string BattleManager::MakeArchive() const {
  // Copies the stored record, not the running battles, so progress since the last Save is not in
  // it.
  return Json::Object().Set(kBattleKey, UserData::GetStringValue(kBattleKey, "")).Text();
}

bool BattleManager::IsValidArchive(const std::string& text) {
  return Json::Parse(text)[kBattleKey].IsString();
}

bool BattleManager::LoadArchive(const std::string& text) {
  if (!IsValidArchive(text)) return false;
  UserData::SetStringValue(kBattleKey, Json::Parse(text)[kBattleKey].AsString());
  // Keeps the record, which was written just above and which Load reads next.
  Clear(false);
  Load();
  return true;
}
