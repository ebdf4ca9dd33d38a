#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Quote.h"
#include "Classes/Data/Records.h"
#include "Classes/Util/Refusal.h"

// The events by which the game state announces a change, and the number each carries.
namespace StateEvent {
inline constexpr const char* kGoldGained = "mEffect0";      // the gain
inline constexpr const char* kDiamondsGained = "mEffect1";  // the gain, not yet in the balance
inline constexpr const char* kRunes = "runeUIMsg";          // the balance
inline constexpr const char* kFishCoins = "fishUIMsg";      // the balance
inline constexpr const char* kSkins = "SkinMsg";            // -1
}  // namespace StateEvent

// Everything that belongs to one town, with the values of a town that has not been loaded.
// Times are whole seconds of the wall clock.
struct TownState {
  // The level of an NPC, derived from its experience.
  struct npcLvInfo {
    int level = 0;
    // From 0 to 1, towards the next level.
    float progress = 0.f;
    int levelStartExp = 0;
    int nextLevelExp = 0;
  };

  // A message of the advisor, waiting to be read.
  struct AssistantMsgInfo {
    int adviceId = 0;
    std::int64_t createTime = 0;
    int wordId = 0;
    // Shown in place of "XX" in the message.
    std::string param;
  };

  // Balances and progress.
  int worldExp = 0;
  int worldLevel = 0;
  int gold = 0;
  int diamonds = 0;
  int heroCards = 0;
  int runes = 0;
  // Green, blue and purple.
  std::array<int, 3> researchPoints{};

  // Timers and counters.
  // Times are kept in 64 bits, and saved as ints while they fit one, until January 2038.
  std::int64_t nextRecruitTime = 0;
  // When the current periods of the fountain and of the rent began.
  std::int64_t plazaRewardTime = 0;
  std::int64_t townRewardTime = 0;
  // Seconds until the missions on offer are drawn again.
  int missionCountdown = 0;
  std::int64_t saveTime = 0;
  std::int64_t firstSaveTime = 0;
  // Minus the town's class, or, while positive, the class of a promotion under way.
  int townClassCounter = -1;
  // -1 until the one-time grant of runes, then the number granted.
  int runeGrantMarker = -1;
  // Draws since the last guaranteed special adventurer.
  int gashaponGuaranteeCounter = 0;
  // Bit n is set when skin n is owned.
  int ownedSkins = 1;
  int currentSkin = 0;

  // The row of the town-name table; -1 for a typed name, or one not looked up yet.
  int townNameId = -1;
  std::string townName;

  // The warehouse: item or material id to count. An entry may hold 0.
  std::map<int, int> worldBag;
  std::map<int, buildingInfo> buildings;
  // By seller.
  std::map<int, ShelfList> shelves;
  // By material id. The heat draws adventurers to an order.
  std::map<int, MaterialOrder> materialOrders;
  std::map<int, int> orderHeat;
  // The formulas that the town knows, in the order learned.
  std::vector<int> formulas;
  // By formula id.
  std::map<int, ManufactureJob> manufactureQueue;
  std::map<int, std::vector<JobEntry>> manufactureMaterials;

  std::vector<peopleInfo> recruitCandidates;
  std::vector<int> hotelGuests;
  // By skill id. A null record is a skill not learned.
  std::map<int, std::shared_ptr<skillInfo>> learnedSkills;
  // Skill id plus level, to what the player adds to that level's fee.
  std::map<int, int> skillPrices;
  // By NPC id. The story flags are 1 for each story index that has been read.
  std::map<int, int> npcExp;
  std::map<int, npcLvInfo> npcLevels;
  std::map<int, std::map<int, int>> npcStoryFlags;

  // Adventurer ids, nine for each team. Empty until Load sizes it; see DataManager::TeamSlots.
  std::vector<int> teamSlots;
  // Empty until Load sizes it.
  MissionList missionList;
  // Mission id to the wins it still allows. Absent until the first win.
  std::map<int, int> missionRecord;
  // By region x 100 + floor. Floor 0 holds 1 when the region is open.
  std::map<int, int> dungeonLayers{{100, 1}};
  // By the leader's id.
  std::map<int, Expedition> expeditions;
  // Monster-book ids in the order of their first defeat.
  std::vector<int> monstersMet;
  // TownClassReward to its sum over the classes reached.
  std::map<int, int> townClassRewards;

  // By LogIndex or building id, oldest first. Helper::LoadLogStr renders a record.
  std::map<int, std::vector<std::string>> logs;
  // Building, material and item ids waiting on the tip bar. The last is shown first.
  std::vector<int> tipNotices;
  std::vector<AssistantMsgInfo> advisorMessages;
  // Only carried by the save.
  std::array<int, 4> adValues{};
};

// The state of the town being played, and the rules that are plain bookkeeping on it.
class DataManager : public TownState {
 public:
  static constexpr int teamCount = 10;
  // A team's seats, in three lines of three, of which it fills at most kMostMembers.
  static constexpr int kTeamSize = 9;
  static constexpr int kMostMembers = 5;
  static constexpr int missionSlotCount = 25;

  static DataManager& Instance();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // Lets go of every shelf record and learned skill.
  void Delete();
  // The state has nothing to do with passing time: its timers are compared with the clock.
  void Update(float) {}
  // Makes the town rich and far along, for trying things out.
  void ForTest();

  void AddLog(int logIndex, std::string record);
  // Puts the id at the end of the tip notices, moving it there if it is already waiting.
  void AddTipNotice(int id);

  // --- Currencies. The adders return the new balance, which never falls below 0. An implausibly
  // large gain of anything but gold counts as 0.

  // These two are the one way to ask about a balance. CheckSpend refuses when the balance is
  // below the amount, and changes nothing; TrySpend spends the amount, or refuses as CheckSpend
  // does and spends nothing. The refusal is the currency's "lack of" text where it has one.
  // Spending 0 or less always succeeds.
  Refusal CheckSpend(Currency currency, int amount) const;
  Refusal TrySpend(Currency currency, int amount);
  // CheckSpend's yes or no, for a caller that says nothing of a refusal.
  bool IsEnoughCoin(int amount) const { return !CheckSpend(Currency::kGold, amount); }
  bool IsEnoughDiamond(int amount) const { return !CheckSpend(Currency::kDiamonds, amount); }
  bool IsEnoughHeroCard(int amount) const { return !CheckSpend(Currency::kHeroCards, amount); }
  bool IsEnoughRune(int amount) const { return !CheckSpend(Currency::kRunes, amount); }
  bool IsEnoughFishCoin(int amount) const { return !CheckSpend(Currency::kFishCoins, amount); }
  // Every cost of the quote, refused for the first the balances cannot cover; the quote's own
  // refusal is not looked at. TrySpend takes all of the costs or none.
  Refusal CheckSpend(const Quote& quote) const;
  Refusal TrySpend(const Quote& quote);
  // The quote, marked short of what the balances cannot cover. Each rule's quote ends here.
  Quote Checked(Quote quote) const;
  // The same, refused with the action's own text when the balances fall short.
  Quote Checked(Quote quote, Refusal lack) const;
  // What an action does with the quote the player agreed to, `shown`, and the rule's quote now:
  // refuses as Confirm does, or takes exactly the costs.
  Refusal Pay(const Quote& now, const Quote& shown);
  // Adds the amount and returns the new balance; a gain above the currency's limit adds nothing.
  int Earn(Currency currency, int amount);
  int Balance(Currency currency) const;

  // The adders below are what TrySpend and Earn use; each keeps its own way of saying "spend".
  // A negative amount spends. A gain may take the gold above the vault's cap for a moment: the
  // town's tick cuts it (FixedCoin).
  int AddCoin(int amount);
  // The vault's cap on gold.
  int MaxCoin() const;
  // Refused with VaultFull when the gold would rise above the vault's cap; reaching it is allowed.
  // What the player buys with gold in mind asks this first, so that no gold bought is cut.
  Refusal CheckVaultRoom(int gold) const;
  // Cuts the gold down to the vault's cap, and returns how full the vault is, from 0 to 1. The
  // town's tick does it; a screen reads GoldFill.
  float FixedCoin();
  // How full the vault is, from 0 to 1 (1 above the cap, until the next cut).
  float GoldFill() const;

  int AddDiamond(int amount, bool spend);

  // Mind the flag: it is the opposite of the others'.
  int AddHeroCard(int amount, bool gain);
  int GetHeroCard() const { return heroCards; }

  int AddRune(int amount, bool spend);
  int GetRune() const { return runes; }

  int AddFish(int amount, bool spend);
  int GetFishCoin() const { return fishCoins; }
  // Takes over the balance that the server reported.
  void SaveFishCoin(int value);
  void SaveFishCoin() const;
  void LoadFishCoin();

  int GetWorldExp() const { return worldExp; }
  // The town's level at a total of experience, from 1 to 100.
  static int WorldLevelByExp(float exp);
  // Returns the level of the new total.
  int AddWorldExp(int amount, bool limitGain);

  int GetSkinData() const { return ownedSkins; }
  void SetSkinData(int skins);

  // --- The warehouse.

  std::map<int, int>& GetWorldBag() { return worldBag; }
  int GetWorldBagItemNum(int id) const;
  int GetBagItemNum(int id) const { return GetWorldBagItemNum(id); }
  // Returns the new count.
  int UpdateWorldBagItemNum(int id, int delta);
  bool IsBagItemEnough(int id, int count) const {
    return count <= 0 || GetWorldBagItemNum(id) >= count;
  }

  // --- Saving, always in the current slot, and starting over.

  // Stores the town, its achievements, the adventurers and the battles.
  void Save(bool flush = true);
  // The town's state alone; LoadTown (Classes/Town/SlotLoading.h) loads it with what needs the
  // adventurers too. A damaged section is skipped with an error line.
  void Load();
  // Saving and loading read and write every part of the town, so they stand above it, in
  // Data/Save/TownSave.h; InstallRulesHooks (Town/RulesHooks.h) hands them to the town at launch.
  // Without them Save and Load log an error and do nothing.
  static void SetSaving(void (*save)(bool flush), void (*load)());
  // Goes back to a town that has not been loaded. The slot's keys and the achievements are
  // ClearSlot's to clear. The skins owned and in use stay: a slot saved without them keeps them.
  void Clear();
  // The town of a game just launched, before any slot is entered, skins and all.
  void StartAfresh();

  // --- Recruitment.

  // The seconds between free refreshes.
  static int RecruitTime();
  void ResetRecruitTime(bool addPeriod);
  // Seconds until the next free refresh.
  int CalRecruitTime() const;
  // Names a nameless candidate, unlike any adventurer in town while such a name is left.
  static void CreateHeroName(peopleInfo& candidate);

  // --- Buildings, formulas, manufacture and orders.

  int GetBuildingLev(int id) const;
  bool IsBuildingExist(int id, int level) const { return GetBuildingLev(id) >= level; }
  // The building under construction and its id, or null.
  buildingInfo* GetCurBuilding(int& id);

  bool IsManufacture(int formulaId) const { return manufactureQueue.contains(formulaId); }
  // Makes the job's time run out. It stays queued until it is collected.
  void FinishManufacture(int formulaId);
  void DelManufactureMap(int formulaId);
  // Reads back what was committed to a job. Outputs that the job lacks are left alone, and the
  // lists are appended to.
  void ManufactureMapItem(int formulaId, int& goldPaid, int& chance, int& quality,
                          std::vector<int>& materials, std::vector<int>& items) const;
  // How many pieces the job makes.
  int ManufactureItemNum(int formulaId);
  // Whether an order for the material is still open; -1 asks for any material.
  bool IsHasTask(int materialId) const;

  // --- Missions, teams and regions.

  // Empties the team slots, ends the expeditions and takes every mission off its team; with
  // clearList the missions on offer go too. Dispatch::ClearMisson also lets the adventurers in the
  // slots go.
  void ResetMissions(bool clearList);
  // False when the mission is not listed and the list is full.
  bool SetMissonState(int missionId, int state);
  int GetMissonState(int missionId) const;
  // Whether the mission may be offered.
  bool IsCanAccecpt(int missionId) const;
  void ResetMissonRefreshTime();

  static constexpr bool IsTeamIndex(int value) { return value >= 0 && value < teamCount; }
  // The nine slots of a team; none for an index that names no team.
  std::span<int> TeamSlots(int team);
  // -1 for an adventurer in no team.
  int GetTeamIndex(int heroId) const;
  // -1 for an empty team.
  int GetFirstHero(int team);

  // Whether the number is that of a dungeon region.
  static bool IsFuBenMap(int region);
  // The highest open region.
  int MapOpendCount() const;
  bool IsMapOpened(int region) const { return MapOpendCount() >= region; }
  void OpenRegionsUpTo(int last);
  // The leaders of the expeditions that have ended.
  std::vector<int> UpdateOfflineMap() const;
  // The seconds left of a leader's expedition, negative once it has ended; 0 without one.
  int UpdateOfflineMap(int leaderId, bool erase);
  // Adds the counts of one map to another.
  static void MapMerge(std::map<int, int>& from, std::map<int, int>& to, bool clearFrom);

  // --- Town class, NPCs and gashapon adventurers.

  int GetCurTownClassLevel() const;
  int GetNexTownClassLevel() const { return GetCurTownClassLevel() + 1; }
  // The counter of the nearest class that the table has, for one read from a store.
  static int KnownTownClassCounter(int counter);
  // The value of a sequence that goes by the town hall's level. A level beyond its last row, which
  // only damage stores, reads that row.
  static float ByHallLevel(Tuning::Name sequence, int hallLevel);
  // Promotes the town.
  void FinishownClassUpdate();
  void CalTownClassValue() { CalTownClassValue(townClassRewards, true); }
  // Sums the rewards of the current class, or of all up to it, and places the buildings they open.
  void CalTownClassValue(std::map<int, int>& rewards, bool allClasses);
  // The sum for one TownClassReward.
  int GetTownClassReward(int kind) const;
  // Derives an NPC's level from its experience, into npcLevels too. False for an unknown NPC.
  bool CalNpcLevel(int npc, int& level, float& progress, int& levelStartExp, int& nextLevelExp);
  bool CalNpcLevel(int npc);
  // Appends the ids of the gashapon's special adventurers, by whether they are in town.
  void GetGashaponHeroCount(std::vector<int>& owned, std::vector<int>& missing) const;

  // --- Timed rewards and class skills.

  // What the fountain cards from the store multiply the diamonds by.
  static float CardFactor();

  // The skills that a hall teaches: all, or those open to a class at a level.
  std::vector<int> GetStudySkills(int building) const;
  std::vector<int> GetStudySkills(int building, int classId, int level) const;
  // The skill being studied in a hall, or null.
  skillInfo* CurStudyingSkill(int building);

  // --- Display.

  // Fills a printf format with hours, minutes and seconds.
  static std::string FormatTime(const char* format, int seconds);
  // As 01:02:05.
  static std::string FormatTime(int seconds) { return FormatTime("%.2d:%.2d:%.2d", seconds); }

  // These two outlast a change of slot. The server keeps the fish coins, for the player.
  int fishCoins = 0;
  // By shop category: the goods that Trade::UpdateShopSJ has taken back.
  std::array<int, 3> ownShelfReturns{};

 private:
  DataManager();

  // The vault's cap as last worked out, with what it was made of that can change in play. The
  // tick asks for it ten times a second, and the hall's sequence and the vault's counter in the
  // slot are lookups by name; the tables' rows stay as they are while the game runs.
  struct VaultCapMadeOf {
    int hall = -1;
    int classCap = 0;
    int sequence = 0;
    int slot = -1;
    std::uint64_t settingsChanges = 0;
    bool operator==(const VaultCapMadeOf&) const = default;
  };
  mutable VaultCapMadeOf vaultCapMadeOf_;
  mutable int vaultCap_ = 0;
};
