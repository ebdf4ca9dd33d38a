#include <array>
#include <functional>
#include <optional>
#include <span>

#include "Classes/Actions/WorldActions.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/ConstructionRewards.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/SaveCheck.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Data/Trade.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Files.h"
#include "engine/base/MessageBox.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "engine/text/Captions.h"
#include "tests/support/LongForm.h"
#include "tests/support/Mutator.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::Le;
using ::testing::Pair;
using ::testing::Pointee;
using ::testing::SizeIs;

constexpr int kKnife = 999101;
// The forest patrol's longest choice, 90 minutes.
constexpr int kForestPatrolLong = MakeExpeditionCode(1, 3);

const engine::Settings::Values& Store() {
  return engine::Settings::instance().values();
}

std::string Stored(std::string_view key) {
  return UserData::GetStringValue(key);
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

// A saved town with something in every section.
class SavedTown : public RulesTest {
 protected:
  SavedTown() {
    FillBalances();
    FillEconomy();
    FillPeople();
    FillMissions();
    data.Save();
  }

  void FillBalances() {
    data.AddWorldExp(5000, true);
    data.gold = 12345;
    data.diamonds = 500;
    data.heroCards = 3;
    data.runes = 40;
    data.runeGrantMarker = 0;
    data.gashaponGuaranteeCounter = 7;
    data.researchPoints = {1, 2, 3};
    data.ownedSkins = 3;
    data.currentSkin = 1;
    data.townName = "Abbeville";
    data.plazaRewardTime = kStartTime - 10;
    data.townRewardTime = kStartTime - 20;
    data.adValues = {4, 3, 2, 1};
    data.FinishownClassUpdate();
  }

  void FillEconomy() {
    data.buildings[BuildingId::kTownHall] = {3, buildingInfo::kUnderConstruction, kStartTime + 900};
    data.worldBag = {{201, 50}, {kKnife, 2}};
    Shelf::AddShelfItem(kTownSeller, kKnife, 435);
    data.materialOrders[201] = {4, 10};
    data.orderHeat[201] = 6;
    data.formulas = GetDeflautFormula();
    data.manufactureQueue[kKnife] = {kStartTime, 100};
    for (int i = 0; i < 12; ++i) data.manufactureMaterials[kKnife].push_back({kKnife, i});
    data.tipNotices = {5, 201};
    data.AddLog(BuildingId::kHotel, "06|c2&h30");
  }

  void FillPeople() {
    DataHelper::AdventurersAppearQualityRate(1, data.recruitCandidates);
    for (const peopleInfo& candidate : data.recruitCandidates) AddHero().UpdateBaseInfo(&candidate);
    data.recruitCandidates[0] = {"Wallen·Baker", 3, 1, -1, 2, 1, {111, 121}, 45};
    data.hotelGuests = {4, 3};
    for (int guest : data.hotelGuests) Get(guest).ChangeLocation(location_type::HotelResting);
    data.learnedSkills[200] = std::make_shared<skillInfo>(skillInfo{2, 60, kStartTime});
    data.skillPrices[201] = -30;
    data.npcExp[2] = 3000;
    data.npcStoryFlags[5] = {{1, 1}, {3, 1}};
  }

  void FillMissions() {
    data.TeamSlots(1)[4] = 2;
    data.SetMissonState(1012, 1);
    // Out on it, as a team that holds a mission is.
    Get(2).leaderId = 2;
    Get(2).mission = 1012;
    data.missionRecord[1011] = 0;
    data.missionCountdown = 77;
    data.OpenRegionsUpTo(2);
    data.expeditions[3] = {kForestPatrolLong, kStartTime + 1800};
    Get(3).leaderId = 3;
    Get(3).mission = kForestPatrolLong;
    data.monstersMet = {monstermenuConfigMgr::Instance().begin()->first};
  }

  void ExpectSameTown(const TownState& saved) {
    const auto numbers = [](const TownState& t) {
      return std::tie(t.worldExp, t.worldLevel, t.gold, t.diamonds, t.heroCards, t.runes,
                      t.researchPoints, t.nextRecruitTime, t.plazaRewardTime, t.townRewardTime,
                      t.missionCountdown, t.saveTime, t.firstSaveTime, t.townClassCounter,
                      t.runeGrantMarker, t.gashaponGuaranteeCounter, t.ownedSkins, t.currentSkin,
                      t.townNameId, t.townName, t.adValues);
    };
    const auto economy = [](const TownState& t) {
      return std::tie(t.worldBag, t.buildings, t.materialOrders, t.orderHeat, t.formulas,
                      t.manufactureQueue, t.manufactureMaterials, t.townClassRewards, t.logs,
                      t.tipNotices);
    };
    const auto people = [](const TownState& t) {
      return std::tie(t.recruitCandidates, t.hotelGuests, t.skillPrices, t.npcExp, t.teamSlots,
                      t.missionList, t.missionRecord, t.dungeonLayers, t.expeditions,
                      t.monstersMet);
    };
    EXPECT_EQ(numbers(data), numbers(saved));
    EXPECT_EQ(economy(data), economy(saved));
    EXPECT_EQ(people(data), people(saved));
    EXPECT_THAT(data.shelves[kTownSeller], ElementsAre(Pointee(*saved.shelves.at(0).front())));
    EXPECT_THAT(data.learnedSkills[200], Pointee(*saved.learnedSkills.at(200)));
    EXPECT_THAT(errors, IsEmpty());
  }

  static Hero& Get(int id) { return *EntityManager::Instance().GetEntityFromID(id); }

  static void EnterSlot(int slot) {
    UserData::LoadArchive(slot);
    Reload();
  }

  static void ReloadWith(std::string_view key, std::string_view text) {
    UserData::SetStringValue(key, text);
    Reload();
  }

  // Damage that reached the last good copy as well.
  static void ReloadWithoutCopy(std::string_view key, std::string_view text) {
    UserData::SetStringValue(key, text);
    engine::Settings::instance().flush();
    Reload();
  }
};

TEST_F(SavedTown, ComesBackWhole) {
  const TownState saved = data;
  now += 60;
  Reload();
  ExpectSameTown(saved);
  EXPECT_EQ(data.npcStoryFlags, saved.npcStoryFlags);
  EXPECT_EQ(data.npcLevels[2].level, 2);
}

// An int holds the seconds since 1970 until 19 January 2038. A town saved after that keeps its
// times whole, and one saved before it keeps the form it had.
TEST_F(SavedTown, TimesPastJanuary2038ComeBackWhole) {
  for (const std::int64_t time : {std::int64_t{2'147'480'000}, std::int64_t{4'102'444'800}}) {
    now = static_cast<double>(time);
    data.plazaRewardTime = time + 3000;
    data.townRewardTime = time + 3700;
    data.nextRecruitTime = time + 4000;
    data.expeditions[3] = {kForestPatrolLong, time + 5000};
    data.buildings[BuildingId::kTownHall].finishTime = time + 6000;
    data.learnedSkills[200]->studyStart = time - 10;
    data.shelves[kTownSeller].front()->listTime = time - 100;
    data.manufactureQueue[kKnife] = {time, 600};
    data.Save();
    const TownState saved = data;
    EXPECT_EQ(saved.saveTime, time);
    now += 60;
    Reload();
    ExpectSameTown(saved);
    EXPECT_EQ(data.manufactureQueue[kKnife].SecondsLeft(), 540) << time;
  }
  EXPECT_THAT(UserData::GetStringValue("base"), HasSubstr("4102444800"));
}

TEST_F(SavedTown, ANoticeGivenTwiceIsHeldOnceAtItsNewestPlaceAsTheSaveBringsItBack) {
  data.tipNotices.clear();
  for (const int id : {5, 201, 5}) data.AddTipNotice(id);
  EXPECT_THAT(data.tipNotices, ElementsAre(201, 5));
  SaveAndReload();
  EXPECT_THAT(data.tipNotices, ElementsAre(201, 5));
}

TEST_F(SavedTown, IsStoredInTheFormThatOtherDevicesRead) {
  const std::pair<const char*, const char*> sections[] = {
      {"bag", R"({"v2":[201,50,999101,2]})"},
      {"shop", R"({"0":[999101,1800000000,435]})"},
      {"task", R"({"201":{"0":4,"1":10}})"},
      {"hotelIds", R"({"4":{"0":4},"3":{"0":3}})"},
      {"skill", R"({"200":{"0":2,"1":60,"2":1800000000}})"},
      {"offline", R"({"offline":[3,-13,1800001800]})"},
      {"npcStroyFlag", R"({"5":[1,3]})"},
  };
  for (const auto& [key, text] : sections) EXPECT_EQ(Stored(key), text);
  EXPECT_THAT(Stored("base"), HasSubstr(R"({"0":{"0":5000,"1":12345,"2":500,"3":1,)"));
  EXPECT_THAT(Stored("rRecord"),
              HasSubstr(R"({"n":"","0":1,"1":-1,"2":2,"3":1,"4":111,"5":121,"7":3,"8":45})"));
}

TEST_F(SavedTown, KeepsTheLastFiftyLogLinesAndNothingSold) {
  for (int line = 1; line <= 73; ++line) data.AddLog(BuildingId::kAbbey, std::to_string(line));
  Shelf::AddShelfItem(2, kKnife, 10)->listTime = shopItemInfo::kSold;
  SaveAndReload();
  ASSERT_THAT(data.logs[BuildingId::kAbbey], SizeIs(50));
  EXPECT_EQ(data.logs[BuildingId::kAbbey].front(), "24");
  EXPECT_FALSE(data.shelves.contains(2));
}

TEST_F(SavedTown, NamesFollowTheLanguageUnlessTyped) {
  FillTableTexts(Language::Hans);
  Reload();
  EXPECT_EQ(data.townName, "海莱小镇");
  EXPECT_THAT(data.recruitCandidates[0].name, HasSubstr("瓦伦"));
  EXPECT_EQ(Helper::LoadLogStr(data.logs[BuildingId::kHotel][0]),
            "战士瓦伦·豪斯曼在旅馆补充了食物。");

  data.townNameId = -1;
  data.townName = "22";
  SaveAndReload();
  EXPECT_EQ(data.townName, "22");
  EXPECT_FALSE(IsBaseRecordAltered(Stored("base")));
}

// A drawn name stored without its row's id, by an earlier version or as "17": -1 after a save in
// another language, is still the row's name: the slot list and the town show it in the language in
// use. A typed name stays as it was typed.
TEST_F(SavedTown, ADrawnNameStoredWithoutItsIdIsShownInTheLanguageInUse) {
  struct Case {
    const char* stored;
    std::optional<int> storedId;
    int language;
    const char* shown;
    int savedId;
  };
  const Case cases[] = {
      {"海莱小镇", std::nullopt, Language::Hant, "海萊小鎮", 1},
      {"海莱小镇", -1, Language::Hant, "海萊小鎮", 1},
      {"海萊小鎮", -1, Language::English, "Abbeville", 1},
      {"Abbeville", std::nullopt, Language::Hans, "海莱小镇", 1},
      {"Brackenholt", -1, Language::Hant, "Brackenholt", -1},
  };
  const Json saved = Json::Parse(Stored("base"))[BaseKey::kRecord];
  for (const Case& c : cases) {
    const std::string label = std::string(c.stored) + " in " + std::to_string(c.language);
    Json record = Json::Object();
    for (const Json::Member& member : saved.Members()) {
      if (member.key == BaseKey::kTownName) {
        record.Set(member.key, c.stored);
      } else if (member.key == BaseKey::kTownNameId) {
        if (c.storedId) record.Set(member.key, *c.storedId);
      } else {
        record.Set(member.key, member.value);
      }
    }
    record.Set(BaseKey::kCheckValue,
               *BaseCheckValue(Json::Object().Set(BaseKey::kRecord, record).Text()));
    const std::string base = Json::Object().Set(BaseKey::kRecord, record).Text();
    ASSERT_FALSE(IsBaseRecordAltered(base)) << label;
    UserData::SetStringValue("base", base);
    FillTableTexts(c.language);

    EXPECT_EQ(SlotSummary::OfSlot(0).townName, c.shown) << label;
    EXPECT_EQ(SlotSummary::OfArchive(SlotArchive::Make())->townName, c.shown) << label;
    Reload();
    EXPECT_EQ(data.townName, c.shown) << label;
    data.Save();
    EXPECT_EQ(Json::Parse(Stored("base"))[BaseKey::kRecord][BaseKey::kTownNameId].AsInt(),
              c.savedId)
        << label;
  }
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SavedTown, EarlierFormsAreStillRead) {
  UserData::SetStringValue("bag", R"({"201":{"0":5},"998":{"0":1},"999107":{"0":1},"11":{"0":1}})");
  UserData::SetStringValue("formula", R"({"a":{"0":999101},"b":{"0":5}})");
  UserData::SetStringValue("shop", R"({"7":{"x":{"0":999101,"1":50,"2":9}}})");
  UserData::SetStringValue("pReward", R"({"pReward":[11,12]})");
  UserData::SetIntValue("missonTime", 13);
  Reload();
  EXPECT_THAT(data.worldBag, ElementsAre(Pair(201, 5)));
  EXPECT_THAT(data.formulas, ElementsAre(kKnife));
  EXPECT_THAT(data.shelves[7], ElementsAre(Pointee(shopItemInfo{7, kKnife, 50, 9})));
  EXPECT_EQ(data.townRewardTime, 12);
  EXPECT_EQ(data.missionCountdown, 13);
  EXPECT_FALSE(Store().contains("pReward") || Store().contains("missonTime"));
}

TEST_F(SavedTown, ARecordWithoutATownClassStillGivesTheRewardsOfClassOne) {
  const std::string base = Stored("base");
  const std::size_t from = base.find(R"("22":)");
  ReloadWithoutCopy("base", base.substr(0, from) + base.substr(base.find(',', from) + 1));
  EXPECT_EQ(data.townClassCounter, -1);
  EXPECT_THAT(data.townClassRewards, ElementsAre(Pair(4, 1)));
}

TEST_F(SavedTown, AClassBeyondTheTableComesBackAsTheNearestClassThatItHas) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  const std::string base = Stored("base");
  // The stored counter, and the one loaded.
  const std::pair<int, int> cases[] = {{-6, -6}, {-3, -3},      {2, 2},  {6, 6}, {-7, -6},
                                       {7, -6},  {kLowest, -6}, {0, -1}, {1, -1}};
  for (const auto& [stored, loaded] : cases) {
    ReloadWithoutCopy("base", Replaced(base, R"("22":-2)", fmt::format(R"("22":{})", stored)));
    EXPECT_EQ(data.townClassCounter, loaded) << stored;
    EXPECT_EQ(SlotSummary::OfSlot(0).townClass, data.GetCurTownClassLevel()) << stored;
    EXPECT_THAT(errors, IsEmpty()) << stored;
  }
}

// The mission board's countdown stored out of its range, in the base record or in the key of old:
// below 0 the board's tick took -2147483648 round to 68 years, which the board then showed, with
// a refresh priced at millions of diamonds, and never drew new offers.
TEST_F(SavedTown, AMissionCountdownOutOfItsRangeComesBackWithinIt) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  const int period = Tuning::Int("Misson.Time"_tuning);
  const std::string base = Stored("base");
  const std::string countdown = fmt::format(R"("9":{},)", data.missionCountdown);
  // The stored countdown, and the one loaded.
  const std::pair<int, int> cases[] = {
      {-1, 0}, {0, 0}, {kLowest, 0}, {600, 600}, {period + 1, period}, {kHighest, period}};
  for (const auto& [stored, loaded] : cases) {
    ReloadWithoutCopy("base", Replaced(base, countdown, fmt::format(R"("9":{},)", stored)));
    EXPECT_EQ(data.missionCountdown, loaded) << stored;
    WorldActions::TickMissionClock();
    EXPECT_THAT(data.missionCountdown, AllOf(Ge(0), Le(period))) << stored << ", ticked";
  }
  // There -1 is no countdown.
  for (const auto& [stored, loaded] : std::span(cases).subspan(2)) {
    UserData::SetIntValue("missonTime", stored);
    ReloadWithoutCopy("base", base);
    EXPECT_EQ(data.missionCountdown, loaded) << stored << " in the key of old";
  }
}

// The hall's sequences have rows up to level 10; the hall itself stops at 8.
TEST_F(SavedTown, AHallBeyondItsLevelsKeepsTheGoldCapLimitAndTeamsOfTheTopRow) {
  data.buildings[BuildingId::kTownHall] = {.level = 10};
  data.gold = 2'000'000;
  data.Save();
  engine::Settings::instance().flush();
  const std::string build = Stored("build");
  const auto top = [] {
    return std::tuple(DataManager::Instance().MaxCoin(), DataHelper::MaxPeople(),
                      DataHelper::GetOpenTeamCount(), SlotSummary::OfSlot(0).heroLimit);
  };
  const auto atTop = top();
  for (const int level : {11, 12, 1000, std::numeric_limits<int>::max()}) {
    ReloadWithoutCopy("build",
                      Replaced(build, R"("1":{"0":10,)", fmt::format(R"("1":{{"0":{},)", level)));
    ASSERT_EQ(data.GetBuildingLev(BuildingId::kTownHall), level);
    data.FixedCoin();
    EXPECT_EQ(data.gold, 2'000'000) << level;
    EXPECT_EQ(top(), atTop) << level;
    EXPECT_EQ(data.GetTeamIndex(2), 1) << level;
  }
}

TEST_F(SavedTown, ACandidateOfAClassOrLookThatTheGameLacksIsDamage) {
  const std::string sound = R"("0":1,"1":-1,"2":2,"3":1,)";
  const std::string candidates = Stored("rRecord");
  for (const char* damaged : {R"("0":2,"1":-1,"2":2,"3":1,)", R"("0":1,"1":-99,"2":2,"3":1,)",
                              R"("0":1,"1":6,"2":2,"3":1,)", R"("0":1,"1":-1,"2":0,"3":1,)",
                              R"("0":1,"1":-1,"2":6,"3":1,)", R"("0":1,"1":-1,"2":2,"3":3,)",
                              R"("0":1,"1":-1,"2":2,"3":-1,)"}) {
    errors.clear();
    ReloadWithoutCopy("rRecord", Replaced(candidates, sound, damaged));
    EXPECT_THAT(errors, Contains(HasSubstr("damaged section rRecord"))) << damaged;
    EXPECT_THAT(data.recruitCandidates, IsEmpty()) << damaged;
  }
}

TEST_F(SavedTown, RunesForGashaponAdventurersAreGrantedOnce) {
  AddHero(2, 101).generatedName = Helper::FindNameStr(-101, 0);
  data.runeGrantMarker = -1;
  SaveAndReload();
  SaveAndReload();
  EXPECT_EQ(data.runes, 50);
}

TEST_F(SavedTown, LoadingRepairsTeamsMissionsRegionsAndTheSkin) {
  EntityManager::Instance().GetEntityFromID(3)->hireTimer = Hero::kInPlayerTeam;
  data.TeamSlots(5)[0] = 3;
  data.missionList = {{}, {9999, 1}, {1011, 0}, {2, 1}};
  Get(2).mission = 2;
  data.dungeonLayers = {{300, 1}, {805, 1}};
  data.currentSkin = 33;
  SaveAndReload();

  EXPECT_EQ(data.GetTeamIndex(3), -1);
  EXPECT_FALSE(EntityManager::Instance().GetEntityFromID(3)->IsEmployed());
  EXPECT_THAT(std::span(data.missionList).first(3),
              ElementsAre(MissionSlot{1011, -1}, MissionSlot{2, 1}, MissionSlot{}));
  EXPECT_THAT(data.dungeonLayers, ElementsAre(Pair(100, 1), Pair(200, 1), Pair(300, 1)));
  EXPECT_EQ(data.currentSkin, 0);
}

// A room held by one who is nobody, is not resting in the hotel, holds it twice or is past the
// rooms there are stayed taken until that adventurer next left the hotel, if ever, and whoever
// came meanwhile slept outside.
TEST_F(SavedTown, OnlyGuestsRestingInTheHotelKeepTheirRooms) {
  Get(2).ChangeLocation(location_type::Plaza);
  data.hotelGuests = {999, 2, 3, 3, 4, -1};
  SaveAndReload();
  EXPECT_THAT(data.hotelGuests, ElementsAre(3, 4));

  std::vector<int> resting;
  while (std::ssize(resting) <= HotelRooms()) {
    Hero& guest = AddHero();
    guest.ChangeLocation(location_type::HotelResting);
    resting.push_back(guest.ID());
  }
  data.hotelGuests = resting;
  SaveAndReload();
  EXPECT_THAT(data.hotelGuests, ElementsAreArray(std::span(resting).first(HotelRooms())));
}

// A team that seats one adventurer twice, in one team or in two, showed its portrait twice, and
// sent out it linked its leader to itself; a seat of nobody or a sixth member went out as well.
TEST_F(SavedTown, EachAdventurerTakesOneSeatOfOneTeamOfFiveAtMost) {
  const auto seated = [&](int team) {
    std::vector<int> ids;
    std::ranges::copy_if(data.TeamSlots(team), std::back_inserter(ids),
                         [](int id) { return id != kEmptySlot; });
    return ids;
  };
  // Hero 3 is out with the second team's leader; the first team that seats it is not its own.
  // Its id, as the reload makes every adventurer anew.
  const int leader = [&] {
    Hero& made = AddHero();
    made.leaderId = made.ID();
    made.memberIds = {3};
    return made.ID();
  }();
  Get(3).leaderId = leader;
  std::ranges::copy(std::vector{4, 999, 4, 3}, data.TeamSlots(0).begin());
  std::ranges::copy(std::vector{leader, 3}, data.TeamSlots(1).begin());
  SaveAndReload();
  EXPECT_THAT(seated(0), ElementsAre(4));
  EXPECT_THAT(seated(1), ElementsAre(leader, 3, 2));

  std::vector<int> six;
  for (int i = 0; i < 6; ++i) six.push_back(AddHero().ID());
  std::ranges::copy(six, data.TeamSlots(0).begin());
  SaveAndReload();
  EXPECT_THAT(seated(0), ElementsAreArray(std::span(six).first(5)));
}

// A mission held by a team that is not out on it, or in a state of no meaning, stayed under way
// for good: no team could take it up again.
TEST_F(SavedTown, AMissionHeldByNoTeamOutOnItIsOfferedAgain) {
  data.TeamSlots(0)[0] = 4;
  data.missionList = {{1012, 1}, {1011, 0}, {1021, 55}, {1022, MissionState::kWon}};
  SaveAndReload();
  EXPECT_THAT(std::span(data.missionList).first(4),
              ElementsAre(MissionSlot{1012, 1}, MissionSlot{1011, -1}, MissionSlot{1021, -1},
                          MissionSlot{1022, MissionState::kWon}));
}

// An expedition kept under one who leads no team out on it paid its rewards to a team that never
// went and called that team home from its own errand; one due back past its length, or whose
// record was lost, kept its team out for years or for good.
TEST_F(SavedTown, AnExpeditionIsKeptByTheLeaderOutOnItAndEndsWithinItsLength) {
  Hero& member = AddHero();
  member.leaderId = 3;
  member.mission = kForestPatrolLong;
  Get(3).memberIds = {member.ID()};
  const std::int64_t due = data.saveTime + 5400;
  data.expeditions = {{2, {kForestPatrolLong, due}},
                      {member.ID(), {kForestPatrolLong, due - 60}},
                      {999, {kForestPatrolLong, due}}};
  SaveAndReload();
  EXPECT_THAT(data.expeditions, ElementsAre(Pair(3, Expedition{kForestPatrolLong, due - 60})));

  // Due far ahead, or its record lost: the team comes home when it would be due at the latest.
  for (const auto& expeditions :
       {std::map<int, Expedition>{{3, {kForestPatrolLong, due + 1'000'000'000}}},
        std::map<int, Expedition>{}}) {
    data.expeditions = expeditions;
    SaveAndReload();
    EXPECT_THAT(data.expeditions, ElementsAre(Pair(3, Expedition{kForestPatrolLong, due})));
  }
}

// A job or a study begun after the save, a death or a rest longer than the rules give, each kept
// its place for years: the workshop, the hall, the church or a room of the hotel.
TEST_F(SavedTown, NothingBegunRunsPastItsLength) {
  const std::int64_t later = data.saveTime + 1'000'000'000;
  data.manufactureQueue[kKnife].startTime = later;
  data.learnedSkills[200]->studyStart = later;
  Get(2).churchTime = Get(4).waitTime = 1e9f;
  SaveAndReload();
  EXPECT_EQ(data.manufactureQueue[kKnife].startTime, data.saveTime);
  EXPECT_EQ(data.learnedSkills[200]->studyStart, data.saveTime);
  EXPECT_EQ(Get(2).churchTime, Get(2).FullChurchTime());
  EXPECT_EQ(Get(4).waitTime, Get(4).AddFatigueEvent(HotelRooms(), true));
  EXPECT_LT(Get(4).waitTime, 3600);
}

TEST_F(SavedTown, ADamagedSectionWithoutASoundCopyIsKeptAsideAndTheRestIsLoaded) {
  const std::string build = R"({"4":{"0":2,"1":0,"2":0},"5":{"0":1}})";
  UserData::SetStringValue("build", build);
  UserData::SetStringValue("bag", R"({"v2":[201,5,202]})");
  ReloadWithoutCopy("ad", R"({"ad":[1,2)");
  EXPECT_THAT(errors, Contains(HasSubstr("damaged section build")));
  EXPECT_THAT(errors, Contains(HasSubstr("damaged section bag")));
  EXPECT_THAT(errors, Contains(HasSubstr("damaged section ad")));
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kHotel), 0);
  EXPECT_THAT(data.worldBag, IsEmpty());
  EXPECT_EQ(data.gold, 12345);
  EXPECT_THAT(data.expeditions, SizeIs(1));

  // Saving again cannot lose what was there.
  data.Save();
  engine::Settings::instance().flush();
  SaveAndReload();
  EXPECT_EQ(Stored("damaged.build"), build);
  EXPECT_EQ(Stored("damaged.ad"), R"({"ad":[1,2)");
  UserData::SetStringValue("build", "{");
  Reload();
  EXPECT_EQ(Stored("damaged.build"), build) << "a smaller text replaced the one kept aside";
}

TEST_F(SavedTown, AChangedDigitIsNoticedUntilTheNextSave) {
  EXPECT_FALSE(IsBaseRecordAltered(Stored("base")));
  EXPECT_FALSE(IsBaseRecordAltered(""));
  EXPECT_TRUE(IsBaseRecordAltered(Stored("base").substr(1)));

  ReloadWithoutCopy("base", Replaced(Stored("base"), "12345", "92345"));
  EXPECT_TRUE(IsBaseRecordAltered(Stored("base")));
  EXPECT_EQ(data.gold, 92345);
  data.Save();
  EXPECT_FALSE(IsBaseRecordAltered(Stored("base")));
}

// One changed byte in any text of the slot, as a failing disk leaves it, and the game started
// twice with a save in between.
TEST_F(SavedTown, ADamagedTextIsRestoredFromItsLastGoodCopy) {
  engine::Files::instance().setRoots({"assets"});
  data.Save();
  engine::Settings::instance().flush();
  const TownState saved = data;
  const int adventurers = EntityManager::Instance().GetCount();
  const auto sound = Store();
  const std::pair<const char*, const char*> damages[] = {
      {"base", "12345"}, {"shop", "[999101"}, {"bag", "[201"},       {"build", "{"},
      {"formula", "{"},  {"skill", "{"},      {"missonRecord", "{"}, {"offline", "["},
      {"ids", "{"},      {"hero2", "{"},      {"rRecord", "{"},      {"archievementIds", "["},
  };
  for (const auto& [key, from] : damages) {
    const std::string good = Stored(key);
    ASSERT_THAT(good, HasSubstr(from)) << key;
    const std::string to = std::string(from) == "12345" ? "12346" : Replaced(from, "", "#");
    UserData::SetStringValue(key, Replaced(good, from, to));
    engine::takeMessage();
    Reload();
    const auto notice = engine::takeMessage();
    ASSERT_TRUE(notice) << key;
    EXPECT_EQ(notice->text, engine::caption("save.restored")) << key;
    errors.clear();
    data.Save();
    engine::Settings::instance().flush();
    Reload();
    EXPECT_EQ(Stored(key), good) << key;
    EXPECT_EQ(EntityManager::Instance().GetCount(), adventurers) << key;
    ExpectSameTown(saved);
    EXPECT_FALSE(engine::takeMessage()) << key;
  }
  EXPECT_EQ(SlotSummary::OfSlot(0).heroCount, adventurers);
  EXPECT_THAT(Store(), SizeIs(sound.size()));
  engine::Files::instance().setRoots({});
  engine::Captions::instance().forget();
}

TEST_F(SavedTown, ADamagedListOfAdventurersIsMadeAgainOfTheirRecords) {
  const int adventurers = EntityManager::Instance().GetCount();
  ASSERT_GT(adventurers, 2);
  engine::Settings::instance().flush();
  const std::string list = Stored("ids");
  // One that no longer reads, and one whose changed digit names nobody in place of adventurer 3.
  for (const std::string& damaged :
       {Replaced(list, "{", "#"), Replaced(list, R"("3":{"0":3})", R"("3":{"0":8})")}) {
    ReloadWithoutCopy("ids", damaged);
    EXPECT_EQ(SlotSummary::OfSlot(0).heroCount, adventurers) << damaged;
    EXPECT_EQ(EntityManager::Instance().GetCount(), adventurers) << damaged;
    // The next save writes the list again, and the next start finds everybody.
    data.Save();
    engine::Settings::instance().flush();
    Reload();
    EXPECT_EQ(EntityManager::Instance().GetCount(), adventurers) << damaged;
    EXPECT_EQ(Stored("ids"), list);
  }
}

// Loading deletes no adventurer's record: a list that leaves one out is damaged, whether its copy
// is sound (the list alone was emptied, or given another town's) or damaged alike.
TEST_F(SavedTown, AListThatLeavesOutRecordsLosesNobody) {
  const int adventurers = EntityManager::Instance().GetCount();
  ASSERT_GT(adventurers, 2);
  engine::Settings::instance().flush();
  const std::string list = Stored("ids");
  for (const bool inBoth : {false, true}) {
    for (const char* damaged : {"", "{}", R"({"2":{"0":2}})", R"({"3":{"0":3},"40":{"0":40}})"}) {
      UserData::SetStringValue("ids", damaged);
      if (inBoth) engine::Settings::instance().flush();
      EXPECT_EQ(SlotSummary::OfSlot(0).heroCount, adventurers) << damaged << " in both " << inBoth;
      Reload();
      EXPECT_EQ(EntityManager::Instance().GetCount(), adventurers)
          << damaged << " in both " << inBoth;
      EXPECT_THAT(Helper::SavedHeroIds(0), SizeIs(adventurers)) << damaged;
      data.Save();
      engine::Settings::instance().flush();
      EXPECT_EQ(Stored("ids"), list) << damaged;
    }
  }
}

// A section emptied where it lies comes back from its copy, and the player hears of it; one
// that was saved empty stays so.
TEST_F(SavedTown, AnEmptiedSectionComesBackFromItsCopy) {
  engine::Files::instance().setRoots({"assets"});
  engine::Settings::instance().flush();
  const TownState saved = data;
  const std::pair<const char*, const char*> emptied[] = {
      {"build", "{}"}, {"bag", "{}"},     {"bag", R"({"v2":[]})"},
      {"shop", "{}"},  {"formula", "{}"}, {"formula", R"({"v2":[]})"},
      {"task", "{}"},  {"offline", "{}"},
  };
  for (const auto& [key, text] : emptied) {
    const std::string good = Stored(key);
    UserData::SetStringValue(key, text);
    engine::takeMessage();
    Reload();
    const auto notice = engine::takeMessage();
    ASSERT_TRUE(notice) << key << " " << text;
    EXPECT_EQ(notice->text, engine::caption("save.restored")) << key;
    EXPECT_EQ(Stored(key), good) << key;
    errors.clear();
    ExpectSameTown(saved);
  }
  data.worldBag.clear();
  SaveAndReload();
  EXPECT_THAT(data.worldBag, IsEmpty());
  EXPECT_FALSE(engine::takeMessage());
  engine::Files::instance().setRoots({});
  engine::Captions::instance().forget();
}

// "Init" marks that the town had its starting goods. Damaged, it must neither list the slot as a
// new town nor give the goods again.
TEST_F(SavedTown, ADamagedMarkOfTheStartingGoodsGivesThemNoSecondTime) {
  EXPECT_TRUE(SlotSummary::IsEmpty(1));
  for (const char* mark : {"!", "1!", "", "-1"}) {
    UserData::SetStringValue(SlotKey::kInitialised, mark);
    EXPECT_FALSE(SlotSummary::IsEmpty(0)) << mark;
    const int gold = data.gold;
    const int diamonds = data.diamonds;
    NewTown::InitGame();
    EXPECT_EQ(data.gold, gold) << mark;
    EXPECT_EQ(data.diamonds, diamonds) << mark;
    EXPECT_EQ(UserData::GetIntValue(SlotKey::kInitialised, SlotKey::kAbsent), 1) << mark;
  }
  UserData::deleteValueForKey(SlotKey::kInitialised);
  EXPECT_FALSE(SlotSummary::IsEmpty(0));

  // A new town still has them, once.
  EnterSlot(1);
  NewTown::InitGame();
  EXPECT_EQ(data.gold, Tuning::Int("World.GoldBase"_tuning));
  EXPECT_FALSE(SlotSummary::IsEmpty(1));
  NewTown::InitGame();
  EXPECT_EQ(data.gold, Tuning::Int("World.GoldBase"_tuning));
}

TEST_F(SavedTown, ADamagedFishCoinCopyBelowZeroReadsAsNone) {
  for (const auto& [stored, loaded] :
       {std::pair{-1, 0}, {std::numeric_limits<int>::min(), 0}, {0, 0}, {120, 120}, {9999, 9999}}) {
    engine::Settings::instance().setString("fc", fmt::format(R"({{"fc":[{}]}})", stored));
    data.LoadFishCoin();
    EXPECT_EQ(data.GetFishCoin(), loaded) << stored;
  }
}

TEST_F(SavedTown, ANewTownInheritsOnlyThePlayersFishCoinsAndSkins) {
  data.SaveFishCoin(120);
  data.fishCoins = 0;
  EnterSlot(1);
  EXPECT_EQ(std::tie(data.runes, data.runeGrantMarker, data.gashaponGuaranteeCounter,
                     data.currentSkin, data.ownedSkins, data.fishCoins),
            std::tuple(0, -1, 0, 1, 3, 120));
}

TEST_F(SavedTown, DeletingTakesEveryArchivedKeyAndLeavesTheRest) {
  for (const char* key : {"Init", "VIP2", "SJ33001", "YD11", "SharePlatType23", "offlineTime",
                          "SJ30002", "SJ90001"}) {
    UserData::SetIntValue(key, 1);
  }
  ClearSlot(true);
  // What stays: the counters of the other packs, unused values, the achievements' format marker,
  // the player's fish coins and the stories read.
  EXPECT_THAT(Store(), ElementsAre(Key("SJ30002"), Key("SJ90001"), Key("ad"), Key("cj"), Key("fc"),
                                   Key("npcStroyFlag")));
  Reload();
  EXPECT_THAT(data.npcStoryFlags[5], ElementsAre(Pair(1, 1), Pair(3, 1)));
}

TEST_F(SavedTown, TravelsToAnotherSlotAsAnArchive) {
  UserData::SetIntValue("VIP2", 99);
  UserData::SetIntValue("YD3", 1);
  AchievementHelper& achievements = AchievementHelper::Instance();
  const int recruited =
      achievementConfigMgr::Instance().Get(QuestType::kTimedRecruitment).begin()->first - 1;
  achievements.UpdateAchievement(QuestType::kTimedRecruitment, AchievementHelper::kAnyTarget, 3,
                                 true);
  achievements.Save();
  TownState saved = data;
  const int adventurers = EntityManager::Instance().GetCount();
  const std::string archive = SlotArchive::Make();

  EnterSlot(2);
  UserData::SetIntValue("SJ30002", 1);
  ASSERT_TRUE(SlotArchive::Restore(archive));
  saved.adValues = {};
  ExpectSameTown(saved);
  EXPECT_EQ(EntityManager::Instance().GetCount(), adventurers);
  EXPECT_EQ(achievements.GetAchievementValue(recruited), 3);
  EXPECT_EQ(UserData::GetIntValue("YD3", -1), 1);
  EXPECT_EQ(UserData::GetIntValue("SJ32002", -1), 1);
  EXPECT_EQ(UserData::GetIntValue("SJ30002", -1), -1);
}

TEST_F(SavedTown, ADamagedArchiveChangesNothing) {
  const Json archive = Json::Parse(SlotArchive::Make());
  const Json town = Json::Parse(archive["1"].AsString());
  const auto withTown = [&](const char* key, Json value) {
    return Json(archive).Set("1", Json(town).Set(key, std::move(value)).Text());
  };
  data.gold = 1;
  AddHero();
  data.Save();
  const auto before = Store();

  for (const Json& damaged :
       {Json(), withTown("VIP2", Json()), withTown("YD4", "1"), withTown("skillPrice", 5),
        withTown("bag", R"({"v2":[201]})"),
        withTown("archievementIds", R"({"archievementIds":[2,)"), Json(archive).Set("2", "["),
        Json(archive).Set("3", R"({"ids":7})"), Json(archive).Set("3", R"({"hero2":"{}"})")}) {
    EXPECT_FALSE(SlotArchive::Restore(damaged.Text()));
    EXPECT_EQ(Store(), before);
    EXPECT_EQ(data.gold, 1);
  }
}

// What a town does in its first moments, with whatever was loaded.
void Enter(DataManager& town) {
  UpdateBuildMap(town);
  UpdateMissonRefreshTime(60);
  town.FixedCoin();
  town.CalRecruitTime();
  for (const auto& [seller, shelf] : town.shelves) {
    for (const ShelfItem& item : shelf) Shelf::CurrentPrice(*item);
  }
  for (const auto& [index, log] : town.logs) {
    for (const std::string& record : log) Helper::LoadLogStr(record);
  }
  for (const peopleInfo& candidate : town.recruitCandidates) candidate.GetTxBFileName();
  for (int tick = 0; tick < 3; ++tick) EntityManager::Instance().Update(3.f);
  Trade::UpdateShopSJ();
}

TEST_F(SavedTown, SurvivesRandomDamageToTheStore) {
  const auto sound = Store();
  const std::vector<std::pair<std::string, std::string>> entries(sound.begin(), sound.end());
  Mutator mutator(LongFormSeed(2024));
  for (int round = 0; round < 40 * LongForm(); ++round) {
    for (const auto& [key, text] : entries) {
      engine::Settings::instance().reset();
      for (const auto& entry : entries) UserData::SetStringValue(entry.first, entry.second);
      ReloadWith(key, mutator.Damage(text));
      ASSERT_THAT(data.teamSlots, SizeIs(90));
      Enter(data);
      ASSERT_TRUE(SlotArchive::IsValid(SlotArchive::Make())) << key << " in round " << round;
    }
  }
  EXPECT_THAT(errors, Contains(HasSubstr("damaged section")));
}

TEST_F(SavedTown, ARandomlyDamagedArchiveIsTakenOrLeavesTheSlotAlone) {
  const std::string archive = SlotArchive::Make();
  Mutator mutator(LongFormSeed(2024));
  int refused = 0;
  const int rounds = 800 * LongForm();
  for (int round = 0; round < rounds; ++round) {
    const auto before = Store();
    if (SlotArchive::Restore(mutator.Damage(archive))) {
      Enter(data);
    } else {
      ++refused;
      ASSERT_EQ(Store(), before) << "round " << round;
    }
  }
  EXPECT_GT(refused, rounds / 10);
  EXPECT_LT(refused, rounds * 9 / 10);
}

}  // namespace

// The slot list reads the town's class from the saved base, as the town reckons it, to decode the
// ground that goes with it before the town is entered.
TEST_F(SavedTown, TheSlotSummaryGivesTheTownsClassAsTheTownHasIt) {
  for (const int counter : {1, 3, -4}) {
    data.townClassCounter = counter;
    data.Save();
    engine::Settings::instance().flush();
    // As entering the town loads it: a counter of 1 names no class, and loads as the first.
    Reload();
    EXPECT_EQ(SlotSummary::OfSlot(0).townClass, data.GetCurTownClassLevel()) << counter;
  }
}

// The slot list asks for a slot's summary as each row is made, as it enters, refreshes and is
// selected: its adventurers are counted once for the texts the store holds, and again as soon as
// any of them changes, a record that the list leaves out too.
TEST_F(SavedTown, TheSlotSummaryCountsTheAdventurersAgainOnlyOnceTheirTextsChange) {
  engine::Settings::instance().flush();
  const int adventurers = EntityManager::Instance().GetCount();
  ASSERT_EQ(SlotSummary::OfSlot(0).heroCount, adventurers);
  const int special = SlotSummary::OfSlot(0).specialHeroCount;
  const std::uint64_t counted = SlotSummary::SlotsCounted();
  EXPECT_EQ(SlotSummary::OfSlot(0).heroCount, adventurers);
  EXPECT_EQ(SlotSummary::SlotsCounted(), counted) << "counted again from the same texts";

  struct Change {
    const char* what;
    std::function<void()> change;
    int more, moreSpecial;
  };
  const Change changes[] = {
      {"an adventurer hired",
       [this] {
         AddHero();
         data.Save();
       },
       1, 0},
      {"a special adventurer come",
       [this] {
         AddHero(2, 101);
         data.Save();
       },
       1, 1},
      {"a record that the list leaves out",
       [] { UserData::SetStringValue("hero9999", Stored("hero2")); }, 1, 0},
  };
  int heroes = adventurers;
  int specials = special;
  for (const Change& c : changes) {
    c.change();
    heroes += c.more;
    specials += c.moreSpecial;
    const SlotSummary summary = SlotSummary::OfSlot(0);
    EXPECT_EQ(summary.heroCount, heroes) << c.what;
    EXPECT_EQ(summary.specialHeroCount, specials) << c.what;
  }
}
