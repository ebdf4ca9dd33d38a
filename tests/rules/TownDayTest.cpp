#include <set>

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Town/TownLoop.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"
#include "tests/support/PreparedTown.h"
#include "tests/support/RulesTest.h"

using testing::IsEmpty;

namespace {

// The town map is up, as it is in play.
class MapView : public TownView {
 public:
  bool IsOpen(Stage stage) const override { return stage == Stage::TownMap || interiorsOpen; }

  bool interiorsOpen = false;
};

class TownDay : public RulesTest {
 protected:
  TownDay() { TownView::Install(&view); }

  // A minute as the main scene and the HUD pass it.
  void LiveAMinute(float tick) {
    for (int i = 0; i < 60 / tick; ++i) {
      now += tick;
      loop.Tick(tick);
      NoteMoves();
    }
    TownLoop::TireAdventurers();
  }

  void NoteMoves() {
    for (const auto& [id, hero] : heroes) {
      const Battle* battle = BattleManager::Instance().GetBattleFromID(hero->leaderId);
      const Spot spot{hero->Location(), battle ? battle->layerCode : 0};
      Stay& stay = stays[id];
      if (stay.since == 0 || stay.spot != spot) stay = {spot, now};
    }
  }

  void ExpectNobodyStuck() {
    constexpr double kLongestStay = 3600;
    for (const auto& [id, hero] : heroes) {
      if (hero->IsOnExpedition()) continue;
      ASSERT_LT(now - stays[id].since, kLongestStay) << id << " at " << hero->PositionText();
    }
  }

  void ExpectSoundBooks() {
    ASSERT_GE(std::min(data.gold, data.diamonds), 0);
    for (const auto& [id, count] : data.worldBag) ASSERT_GE(count, 0) << id;
    for (const auto& [id, hero] : heroes) {
      ASSERT_GE(std::min({hero->coin, hero->exp, hero->reputation}), 0) << id;
      ASSERT_GE(hero->food, 0) << id;
      for (const auto& [item, count] : hero->bag) ASSERT_GE(count, 0) << id;
    }
    for (int guest : data.hotelGuests) {
      ASSERT_EQ(EntityManager::Instance().GetEntityFromID(guest)->Location(),
                location_type::HotelResting);
    }
  }

  // Every piece of equipment in the town, wherever it is.
  std::map<int, int> Pieces() const {
    std::map<int, int> pieces;
    const auto add = [&](const std::map<int, int>& bag) {
      for (const auto& [id, count] : bag) {
        if (!DataHelper::IsMaterial(id) && count > 0) pieces[id] += count;
      }
    };
    add(data.worldBag);
    for (const auto& [id, hero] : heroes) {
      add(hero->bag);
      add(hero->townBag);
      for (const auto& [slot, item] : hero->equipment) ++pieces[item];
    }
    for (const auto& [seller, shelf] : data.shelves) {
      for (const ShelfItem& record : shelf) {
        if (record->IsOnSale()) ++pieces[record->itemId];
      }
    }
    return pieces;
  }

  // Only battles bring new pieces; whatever else happens must just move them about.
  void ExpectTownLifeKeepsPieces() {
    const std::map<int, int> before = Pieces();
    for (int i = 0; i < 10; ++i) EntityManager::Instance().Update(1.f);
    ASSERT_EQ(Pieces(), before);
  }

  void ExpectReloadKeepsPieces() {
    const std::map<int, int> before = Pieces();
    SaveAndReload();
    ASSERT_EQ(Pieces(), before);
  }

  std::set<int> TownLogLines() {
    std::set<int> lines;
    for (const auto& [index, log] : data.logs) {
      for (const std::string& record : log) lines.insert(Helper::ToInt(record));
    }
    return lines;
  }

  using Spot = std::pair<location_type, int>;
  struct Stay {
    Spot spot;
    double since = 0;
  };

  const EntityManager::HeroMap& heroes = EntityManager::Instance().Entities();
  MapView view;
  TownLoop loop;
  std::map<int, Stay> stays;
};

TEST_F(TownDay, PassesWithSavesAndReloadsAndNothingGoesAmiss) {
  PrepareTown(TownPlan::Mid());
  std::set<int> lines;
  for (int minute = 1; minute <= 24 * 60; ++minute) {
    LiveAMinute(0.5f);
    ASSERT_NO_FATAL_FAILURE(ExpectTownLifeKeepsPieces()) << minute;
    ASSERT_NO_FATAL_FAILURE(ExpectSoundBooks()) << minute;
    ASSERT_NO_FATAL_FAILURE(ExpectNobodyStuck()) << minute;

    const auto isReady = [this](int id) {
      return id == kEmptySlot ||
             (!heroes.at(id)->HasTeam() && heroes.at(id)->HeroState() == HeroStatus::Free);
    };
    if (minute % 45 == 0 && std::ranges::all_of(data.TeamSlots(0), isReady)) {
      Dispatch::OnMission(0, 2, 2);
    }
    if (minute % 7 == 0) {
      lines.merge(TownLogLines());
      ASSERT_NO_FATAL_FAILURE(ExpectReloadKeepsPieces()) << minute;
    }
  }
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(heroes.size(), 30u);
  // Deaths, meals, nights, trade both ways, and whole trips.
  EXPECT_THAT(lines, testing::IsSupersetOf({3, 5, 6, 7, 10, 11, 12, 14, 15, 26, 29, 30, 31}));
}

// Full, as play leaves the top town: the hall's 180 and the association's 25, its five teams and
// two.
TEST_F(TownDay, TheLargestTownSurvivesReloadsAndTimeAway) {
  PrepareTown(TownPlan::Late());
  EXPECT_EQ(EntityManager::Instance().GetCount(), 205);
  EXPECT_EQ(DataHelper::MaxPeople(), 205);
  EXPECT_EQ(DataHelper::GetOpenTeamCount(), 7);
  ASSERT_NO_FATAL_FAILURE(ExpectReloadKeepsPieces());
  for (int team = 0; team < 7; ++team) {
    EXPECT_TRUE(IsOutOfTown(heroes.at(data.GetFirstHero(team))->Location())) << team;
  }

  loop.BeginCatchUp(1800);
  while (loop.ReplayStep()) ASSERT_NO_FATAL_FAILURE(ExpectSoundBooks());
  ASSERT_NO_FATAL_FAILURE(ExpectReloadKeepsPieces());
  EXPECT_GT(loop.Report().newCoin, 0);
  EXPECT_THAT(errors, IsEmpty());
}

// A prepared town is one that play can reach, so play keeps what it holds: no resident above the
// town's level, and so no cap or team that the next gain takes away.
TEST_F(TownDay, PreparedTownsKeepTheirCapsTeamsAndCountsThroughPlayAndAReload) {
  for (const TownPlan& plan : {TownPlan::Mid(), TownPlan::Late()}) {
    SCOPED_TRACE(plan.townClass);
    PrepareTown(plan);
    for (const auto& [npc, level] : data.npcLevels) EXPECT_LE(level.level, data.worldLevel) << npc;
    const int cap = DataHelper::MaxPeople();
    const int teams = DataHelper::GetOpenTeamCount();
    EXPECT_LE(plan.heroes, cap);
    EXPECT_LE(plan.teamsOut, teams);
    // Every resident gains, as a delivered order, a meal or a sale brings.
    for (const auto& [npc, exp] : data.npcExp) UpdateNpcExp(npc, 1000);
    for (int minute = 0; minute < 3; ++minute) LiveAMinute(0.5f);
    SaveAndReload();
    EXPECT_EQ(DataHelper::MaxPeople(), cap);
    EXPECT_EQ(DataHelper::GetOpenTeamCount(), teams);
    EXPECT_EQ(EntityManager::Instance().GetCount(), plan.heroes);
    for (int team = 0; team < plan.teamsOut; ++team) EXPECT_NE(Dispatch::Errand(team), 0) << team;
  }
  Hero& hero = *heroes.at(2);
  EXPECT_EQ(hero.attr, hero.MakeAttr(hero.level, true, true, false, false))
      << "with the workshop's bonus";
}

// Before 1970 every good listed reads as sold: the shelves would never fill, and the preparing
// would never end.
TEST_F(TownDay, NoTownIsPreparedOnAClockBefore1970) {
  now = -86'400;
  EXPECT_THROW(PrepareTown(TownPlan::Late()), std::runtime_error);
}

// The town asks what the warehouse offers; an adventurer what it draws when it consigns.
TEST_F(TownDay, TheLargestTownsGoodsAskThePricesThatListingThemGives) {
  PrepareTown(TownPlan::Late());
  int consigned = 0;
  for (const auto& [seller, shelf] : data.shelves) {
    for (const ShelfItem& record : shelf) {
      if (!record->IsOnSale()) continue;
      const float standard = static_cast<float>(DataHelper::StandardPrice(record->itemId));
      if (seller == kTownSeller) {
        ASSERT_EQ(record->price, static_cast<int>(standard)) << record->itemId;
        continue;
      }
      ++consigned;
      ASSERT_NE(EntityManager::Instance().GetEntityFromID(seller), nullptr) << seller;
      ASSERT_GE(record->price, static_cast<int>(standard * 0.5f)) << record->itemId;
      ASSERT_LE(record->price, static_cast<int>(standard * 1.5f)) << record->itemId;
    }
  }
  EXPECT_GT(consigned, 100);
}

TEST_F(TownDay, ASeedGivesTheSameTownWhetherOrNotItIsWatched) {
  const auto live = [this](bool watched) {
    now = kStartTime;
    view.interiorsOpen = watched;
    engine::Random::rules().seed(7);
    PrepareTown(TownPlan::Mid());
    for (int minute = 0; minute < 10; ++minute) LiveAMinute(0.5f);
    data.Save();
    return EntityManager::Instance().MakeArchive();
  };
  EXPECT_EQ(live(false), live(true));
}

}  // namespace
