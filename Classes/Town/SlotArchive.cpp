/*
 * Packs a town, its battles and its adventurers into one JSON text and unpacks it again. Make and
 * Restore work on the current slot; MakeOf and LoadsWhole use InSlot to point them at another for
 * the length of a call. LoadsWhole restores into a scratch slot, so that a text can be tried
 * before it replaces a real town.
 */
#include "Classes/Town/SlotArchive.h"

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/ArchivedKeys.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"

namespace SlotArchive {

std::string Make() {
  return Json()
      .Set(kTown, SlotKey::MakeArchive())
      .Set(kBattles, BattleManager::Instance().MakeArchive())
      .Set(kAdventurers, EntityManager::Instance().MakeArchive())
      .Text();
}

bool IsValid(const std::string& archive) {
  const Json json = Json::Parse(archive);
  return SlotKey::IsValidArchive(json[kTown].AsString()) &&
         BattleManager::IsValidArchive(json[kBattles].AsString()) &&
         EntityManager::IsValidArchive(json[kAdventurers].AsString());
}

bool Restore(const std::string& archive) {
  // The three parts are checked before the first is loaded, so a text with one bad part changes
  // nothing.
  if (!IsValid(archive)) return false;
  const Json json = Json::Parse(archive);
  // The town comes last, because loading it looks at the adventurers.
  BattleManager::Instance().LoadArchive(json[kBattles].AsString());
  EntityManager::Instance().LoadArchive(json[kAdventurers].AsString());
  if (!SlotKey::LoadArchive(json[kTown].AsString())) return false;
  FinishTownLoad();
  return true;
}

namespace {

// Keys of this slot never alias those of a real one.
constexpr int kScratchSlot = UserData::kSlotCount;

// Makes a slot current for a while, without marking it as the one the player chose.
class InSlot {
 public:
  explicit InSlot(int slot) : current_(UserData::s_archiveIndex) {
    UserData::s_archiveIndex = slot;
  }
  // Runs on every way out of the scope, so an early return cannot leave the wrong slot current.
  ~InSlot() { UserData::s_archiveIndex = current_; }
  InSlot(const InSlot&) = delete;
  InSlot& operator=(const InSlot&) = delete;

 private:
  int current_;
};

void EmptyScratchSlot() {
  engine::Settings& settings = engine::Settings::instance();
  const std::string prefix = Helper::MakeingNewKey("", kScratchSlot);
  // The keys are sorted, so the slot's own stand together from the prefix onwards. They are
  // collected first because removing one during the walk could invalidate the iterator.
  std::vector<std::string> keys;
  for (auto key = settings.values().lower_bound(prefix);
       key != settings.values().end() && key->first.starts_with(prefix); ++key) {
    keys.push_back(key->first);
  }
  for (const std::string& key : keys) settings.remove(key);
}

}  // namespace

std::string MakeOf(int slot) {
  const InSlot in(slot);
  return Make();
}

bool LoadsWhole(const std::string& archive) {
  if (!IsValid(archive)) return false;
  bool whole = false;
  {
    const InSlot in(kScratchSlot);
    // Emptied before the trial, so leftovers cannot make up for something the archive lacks, and
    // again after it, so nothing of the trial stays in the settings.
    EmptyScratchSlot();
    whole = Restore(archive);
  }
  const SlotSummary summary = SlotSummary::OfSlot(kScratchSlot);
  // A restore that reports success is not enough: the slot must also read back as a town that is
  // neither empty nor damaged.
  whole = whole && !SlotSummary::IsEmpty(kScratchSlot) && !summary.damaged;
  EmptyScratchSlot();
  return whole;
}

}  // namespace SlotArchive
