#include "Classes/Data/Save/TownSave.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "Classes/Config/NpcTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/SlotText.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

// Installed by SetSavedAlongside.
void (*savedAdventurers)() = nullptr;
void (*savedBattles)() = nullptr;

// Makes the texts of the sections that only read the town on a thread of its own while the game's
// thread saves the adventurers, which takes the longer: the late town's sections took 0.6-1.0 ms
// of a 2.2-3.0 ms save, the adventurers 1.1-1.7. Both take the sections in turn from one counter,
// so that a helper that the machine is slow to wake costs the save nothing but the section it has
// begun; and the game's thread waits for that one before anything can change the town again.
class SectionHelper {
 public:
  static SectionHelper& Instance() {
    static SectionHelper* const helper = new SectionHelper;
    return *helper;
  }

  // Runs `alongside` on this thread while the texts of the readsOnly sections are made, landing
  // in `texts` at their places in Sections(); returns once neither thread reads the town any more.
  // A save asked for within a save's adventurers makes them all on this thread.
  void MakeTexts(TownState& town, std::span<std::string> texts,
                 const std::function<void()>& alongside) {
    if (busy_) {
      // The outer save's texts are made before this one changes the town.
      Finish();
      alongside();
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (save::Sections()[i].readsOnly) texts[i] = save::Sections()[i].Text(town);
      }
      return;
    }
    busy_ = true;
    Start(town, texts);
    try {
      alongside();
    } catch (...) {
      try {
        Finish();
      } catch (...) {
      }
      busy_ = false;
      throw;
    }
    busy_ = false;
    Finish();
  }

 private:
  void Start(TownState& town, std::span<std::string> texts) {
    {
      const std::lock_guard lock(mutex_);
      town_ = &town;
      texts_ = texts;
      next_.store(0, std::memory_order_relaxed);
      failure_ = nullptr;
      open_ = true;
      ++round_;
    }
    wake_.notify_one();
  }

  // Makes the texts the helper has not taken, waits for the one it may be making, and passes on
  // what either threw.
  void Finish() {
    std::exception_ptr failure;
    try {
      Work();
    } catch (...) {
      failure = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    open_ = false;
    helped_.wait(lock, [&] { return !helping_; });
    if (const std::exception_ptr helper = std::exchange(failure_, nullptr); !failure) {
      failure = helper;
    }
    if (failure) std::rethrow_exception(failure);
  }

  SectionHelper() : thread_([this] { Run(); }) {
    pthread_setname_np(thread_.native_handle(), "town save");
  }

  void Run() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return open_ && round_ != seen; });
      seen = round_;
      helping_ = true;
      lock.unlock();
      std::exception_ptr failure;
      try {
        Work();
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      if (failure && !failure_) failure_ = failure;
      helping_ = false;
      helped_.notify_one();
    }
  }

  // Takes the sections one by one until none is left; on either thread.
  void Work() {
    const std::span<const save::Section> sections = save::Sections();
    for (;;) {
      const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
      if (index >= sections.size()) return;
      if (sections[index].readsOnly) texts_[index] = sections[index].Text(*town_);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable helped_;
  // Set under the mutex by Start, read by both threads between Start and Finish.
  TownState* town_ = nullptr;
  std::span<std::string> texts_;
  std::atomic<std::size_t> next_{0};
  std::exception_ptr failure_;
  std::uint64_t round_ = 0;
  // Between Start and Finish.
  bool open_ = false;
  bool helping_ = false;
  // Within MakeTexts; on the game's thread alone.
  bool busy_ = false;
  // Last, so that it starts when everything else is ready. Never joined: the helper lives as long
  // as the process.
  std::thread thread_;
};

constexpr int kResidents[] = {Npc::kAssociation, Npc::kHotel,       Npc::kWeaponShop,
                              Npc::kArmorShop,   Npc::kJewelryShop, Npc::kWorkshop};

void LoadSection(const save::Section& section, DataManager& town) {
  TownState draft;
  const auto reads = [&](std::string_view text) {
    draft = town;
    return save::Read(section, text, draft);
  };
  // A base record that reads but fails its check value is taken from its copy when that passes,
  // and otherwise loaded as it is; the save list marks it. So is a section that holds nothing, for
  // a copy that holds something: an empty bag can be true.
  const bool isBase = section.key == save::kBase.key;
  const auto isSound = [&](std::string_view text) {
    return reads(text) && !(isBase && IsBaseRecordAltered(text)) && !SlotText::HoldsNothing(text);
  };
  const std::optional<std::string> text = SlotText::Read(section.key, isSound, reads);
  if (!text) {
    engine::Log::error("!!!ERROR DataManager::Load skips the damaged section {}", section.key);
    return;
  }
  if (text->empty() || !reads(*text)) return;
  static_cast<TownState&>(town) = std::move(draft);
  if (section.finish) section.finish(town);
}

void OfferAbandonedMissionsAgain(DataManager& town) {
  for (MissionSlot& slot : town.missionList) {
    if (DataManager::IsTeamIndex(slot.state) && town.GetFirstHero(slot.state) == kEmptySlot) {
      slot.state = MissionState::kOffered;
    }
  }
}

// Every resident starts at level 1.
void DeriveNpcLevels(DataManager& town) {
  for (int npc : kResidents) {
    town.npcExp[npc] = std::max(town.npcExp[npc], npclvConfigMgr::Instance().Get(npc, 1).totalExp);
  }
  for (const auto& [npc, exp] : town.npcExp) town.CalNpcLevel(npc);
}

}  // namespace

namespace save {

void Save(bool flush) {
  {
    const engine::Settings::Saving saving;
    DataManager& town = DataManager::Instance();
    const std::span<const Section> sections = Sections();
    std::vector<std::string> texts(sections.size());
    SectionHelper::Instance().MakeTexts(town, texts, [&] {
      town.SaveFishCoin();
      for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!sections[i].readsOnly) texts[i] = sections[i].Text(town);
      }
      AchievementHelper::Instance().Save();
      // Hero::Save reads each adventurer and changes nothing of the town.
      if (savedAdventurers) savedAdventurers();
    });
    for (std::size_t i = 0; i < sections.size(); ++i) {
      engine::Log::debug("{}:{}", sections[i].key, texts[i]);
      UserData::SetStringValue(sections[i].key, texts[i]);
    }
    // A battle that has ended lets its adventurers go on to their next state as it is dropped,
    // which may change the town: only once every section is written.
    if (savedBattles) savedBattles();
    if (!savedAdventurers || !savedBattles) {
      engine::Log::error("!!!ERROR DataManager::Save has nothing to save the adventurers with");
    }
    if (flush) UserData::Save();
    // Asks for the pictures that nothing shows to be let go, over the frames that follow.
    TownView::Instance().PurgeUnusedPictures();
  }
}

void SetSavedAlongside(void (*saveAdventurers)(), void (*saveBattles)()) {
  savedAdventurers = saveAdventurers;
  savedBattles = saveBattles;
}

void Load() {
  // Its thread starts here rather than in the first save, the catch-up's, which it held 0.5 ms.
  SectionHelper::Instance();
  DataManager& town = DataManager::Instance();
  town.LoadFishCoin();
  for (const Section& section : Sections()) LoadSection(section, town);

  town.teamSlots.resize(DataManager::teamCount * DataManager::kTeamSize, kEmptySlot);
  town.missionList.resize(DataManager::missionSlotCount);
  OfferAbandonedMissionsAgain(town);
  // How many teams are open depends on the residents' levels.
  DeriveNpcLevels(town);
}

}  // namespace save
