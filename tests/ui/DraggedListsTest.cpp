#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/Data/Shelves.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Game_State/State_Church.h"
#include "Classes/FSM/Game_State/State_Hotel.h"
#include "Classes/FSM/Game_State/State_Plaza.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/UI/Achievement/UIAchievement.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Hero/UIHeroBag.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/NewShop/UIShop.h"
#include "Classes/UI/Pokedex/UIPokekdexPage3_2.h"
#include "Classes/UI/Privacy/UIPrivacyStep1.h"
#include "Classes/UI/Profit/UIProfit2.h"
#include "Classes/UI/Profit/UIProfit3.h"
#include "Classes/UI/Scene/UIChurchList.h"
#include "Classes/UI/Scene/UIHotelList.h"
#include "Classes/UI/Scene/UILog.h"
#include "Classes/UI/Scene/UIPlazaList.h"
#include "Classes/UI/Skill/UIOccupationSkill.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Town/MainTown.h"
#include "engine/render/KeptPicture.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/ListDrag.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/WindowPixels.h"

namespace {

// Materials bought and sold, as opposed to those found or made.
constexpr int kOrdinaryMaterial = 1;
// How far a list's rows laid over art from a picture of their own may round from the same rows
// blended over it one by one, in steps of a channel.
constexpr int kRoundingSteps = 2;
// The scroll bar's width at a list's right edge.
constexpr float kScrollBar = 5;

class DraggedLists : public UiTest {
 public:
  // The screens' openers, in the table below, play as the test does.
  using UiTest::Play;
  EntityManager& registry = EntityManager::Instance();
  using UiTest::data;

  void Enter(int building) {
    MainTown::Self()->OpenBuilding(building, Event::UpInside);
    driver->frame();
  }
  // Every adventurer of the town, each told by `put` where to be, with no team out.
  void PutEveryone(const std::function<void(Hero&)>& put) {
    Dispatch::RecallAll();
    data.hotelGuests.clear();
    for (const auto& [id, hero] : registry.Entities()) put(*hero);
  }
};

void OrderEveryOrdinaryMaterial(DraggedLists& test) {
  for (const int family :
       {UITask::kOre, UITask::kGem, UITask::kCloth, UITask::kMagicStone, UITask::kLeather}) {
    for (const auto& [id, material] : materialConfigMgr::Instance().Get(family)) {
      if (material.kind == kOrdinaryMaterial) test.data.materialOrders[id] = {4, 10};
    }
  }
}

// The first picture or text in the list's rows that the window shows whole.
Node* ShownRowPicture(engine::ScrollView& list) {
  Node* found = nullptr;
  const Rect box = list.stageBox();
  list.walk([&](Node& node) {
    if (found || !node.isVisible()) return false;
    Node* picture = dynamic_cast<Sprite*>(&node) || dynamic_cast<Label*>(&node) ? &node : nullptr;
    const Rect at = picture ? picture->stageBox() : Rect{};
    if (picture && box.contains(at.origin) &&
        box.contains(at.origin + Vec2{at.size.width, at.size.height})) {
      found = picture;
    }
    return true;
  });
  return found;
}

// Each list lies on the plain inside of its panel and names that colour as its ground, or lies over
// art and keeps its rows apart in a picture of their own; and a hand that drags it down and back,
// in long steps and past both of its ends while a row of it changes, and then a wheel each way,
// moves the picture kept of it: each frame the window paints over the one before has, where the
// list shows, the pixels of the same frame painted afresh, the picture carried from frame to frame.
// First a list with a ground is hidden, and every pixel of its box must be its ground: a list laid
// over the panel's edge or over art would hide them under its picture. A list over art is drawn at
// rest with its rows apart and as ever, which may differ by rounding alone.
TEST_F(DraggedLists, EachShowsInEveryFrameThePixelsOfItPaintedAfresh) {
  const struct List {
    const char* screen;
    std::function<Node*(DraggedLists&)> open;
    const char* member;
  } lists[] = {
      // Every ordinary material ordered.
      {"UITask",
       [](DraggedLists& test) -> Node* {
         OrderEveryOrdinaryMaterial(test);
         test.Play("open UITask\nwait 0.5");
         // The tab with the most materials, its tabs in their order on the screen.
         const int tabs[] = {UITask::kOre, UITask::kGem, UITask::kCloth, UITask::kMagicStone,
                             UITask::kLeather};
         int most = 0;
         for (int tab = 0; tab < 5; ++tab) {
           if (Orders::Orderable(tabs[tab]).size() > Orders::Orderable(tabs[most]).size()) {
             most = tab;
           }
         }
         test.Play(fmt::format("tap UITask.OnBtn{}\nwait 0.5", most));
         return UITask::Self();
       },
       "mContainer1"},
      // The open orders, of every ordinary material: a material's picture and a price's coin once
      // lay a fraction of a point from a pixel, where the picture moved rounded their samples
      // otherwise than the window.
      {"UITask",
       [](DraggedLists& test) -> Node* {
         OrderEveryOrdinaryMaterial(test);
         test.Play("open UITask\nwait 0.5");
         return UITask::Self();
       },
       "mContainer2"},
      {"UIAchievement",
       [](DraggedLists& test) -> Node* {
         // Those under way, which are many in a new town. Its rows were once a fraction of a point
         // high, and rested between pixels.
         test.Play("open UIAchievement\ntap UIAchievement.OnCheck\nwait 0.5");
         return UIAchievement::Self();
       },
       "mContainer"},
      {"UIHeroBag",
       [](DraggedLists& test) {
         const peopleInfo rookie{.name = "Robin", .nameId = 3, .talents = {}, .exp = 0};
         Hero& hero = test.registry.RegisterEntity(MakeNewcomer(rookie, 1, Hero::kOrdinary), false);
         hero.SetTmpWaitingTime(9999.f);
         UIHero::Open()->Reveal(hero.ID());
         test.Play("tap UIHero.OnBag\nwait 0.5");
         // Equipment, a cell to each piece.
         constexpr int kFineKnife = 999103;
         hero.bag[kFineKnife] = 60;
         UIHeroBag::Self()->UpdateInfo();
         test.Play("wait 0.5");
         return UIHeroBag::Self();
       },
       "mContainer"},
      {"UIProfit3",
       [](DraggedLists& test) -> Node* {
         test.Play("wait 0.1");
         for (int i = 1; i <= 60; ++i) {
           test.data.AddLog(LogIndex::kTown, "line " + std::to_string(i));
         }
         UIProfit3::OpenIfThereIsNews(60);
         test.Play("wait 0.5");
         return UIProfit3::Self();
       },
       "mContainer"},
      {"UIProfit2",
       [](DraggedLists& test) -> Node* {
         test.Play("open UIProfit2\nwait 0.5");
         // Equipment brought home, a cell to each piece.
         constexpr int kFineKnife = 999103;
         UIProfit2::Self()->LoadItems({{kFineKnife, 60}}, 0);
         test.Play("wait 0.5");
         return UIProfit2::Self();
       },
       "mContainer"},
      // The stories of the hotel's keeper, the first resident.
      {"UIPokekdexPage3_2",
       [](DraggedLists& test) -> Node* {
         test.Play("open UIPokekdex\ntap UIPokekdex.OnBtn3\nwait 0.5");
         return UIPokekdexPage3_2::Self();
       },
       "mContainer"},
      {"UIPrivacyStep1",
       [](DraggedLists& test) -> Node* {
         test.Play("open UIPrivacyStep1\nwait 0.5");
         return UIPrivacyStep1::Self();
       },
       "mContainer"},
      // The lists that lie over art: a building's log, over the frame's painted inside.
      {"UILog",
       [](DraggedLists& test) -> Node* {
         for (int i = 1; i <= 60; ++i) {
           test.data.AddLog(MainTown::kChurch, "entry " + std::to_string(i) + ".");
         }
         test.Enter(MainTown::kChurch);
         test.Play("tap UIChurch.OnBtn1\nwait 0.5");
         return UILog::Self();
       },
       "mContainer"},
      // The church's dead, the hotel's guests and the square's teams, over the same.
      {"UIChurchList",
       [](DraggedLists& test) -> Node* {
         test.PutEveryone([](Hero& hero) {
           hero.churchTime = 89;
           hero.GetFSM()->ChangeState(InChurch::Instance());
         });
         test.Enter(MainTown::kChurch);
         test.Play("tap UIChurch.OnBtn0\nwait 0.5");
         return UIChurchList::Self();
       },
       "mContainer"},
      {"UIHotelList",
       [](DraggedLists& test) -> Node* {
         test.PutEveryone([](Hero& hero) {
           hero.waitTime = 89;
           hero.GetFSM()->ChangeState(InHotel_AddFatigue::Instance());
         });
         test.Enter(BuildingId::kHotel);
         test.Play("tap UIHotel.OnHeroList\nwait 0.5");
         return UIHotelList::Self();
       },
       "mContainer"},
      {"UIPlazaList",
       [](DraggedLists& test) -> Node* {
         test.PutEveryone([](Hero& hero) {
           hero.leaderId = hero.ID();
           hero.ChangeLocation(location_type::Plaza);
         });
         test.Enter(BuildingId::kPlaza);
         test.Play("tap UIPlaza.OnTeamList\nwait 0.5");
         return UIPlazaList::Self();
       },
       "mContainer"},
      // The shop's shelves and the warehouse, over the rack.
      {"UIShop",
       [](DraggedLists& test) -> Node* {
         constexpr int kSeller = 9001;
         int listed = 0;
         for (const auto& [id, item] : itemConfigMgr::Instance()) {
           if (++listed > 60) break;
           Shelf::AddShelfItem(kSeller, id, 1000);
         }
         test.Play("open UIShop\nwait 0.5");
         return UIShop::Self();
       },
       "mContainer"},
      {"UIHouseBag",
       [](DraggedLists& test) -> Node* {
         test.data.worldBag.clear();
         int kept = 0;
         for (const auto& [id, item] : itemConfigMgr::Instance()) {
           if (++kept > 120) break;
           test.data.worldBag[id] = 1;
         }
         test.Play("open UIHouseBag\nwait 0.5");
         return UIHouseBag::Self();
       },
       nullptr},
      // The missions on the board beside the world map.
      {"UIMisson",
       [](DraggedLists& test) -> Node* {
         test.data.missionList.clear();
         for (const auto& [id, mission] : missonConfigMgr::Instance()) {
           if (test.data.missionList.size() == DataManager::missionSlotCount) break;
           if (!DataManager::IsFuBenMap(id)) {
             test.data.missionList.push_back({id, MissionState::kOffered});
           }
         }
         test.Play("tap UITownBottomMenuNew.OnBattleMap\nwait 0.5");
         UIMisson::Self()->SlideList(false);
         test.Play("wait 0.5");
         return UIMisson::Self();
       },
       "mContainer"},
  };
  for (const List& row : lists) {
    SCOPED_TRACE(std::string(row.screen) + " " + (row.member ? row.member : "its list"));
    Start();
    Node* screen = row.open(*this);
    ASSERT_TRUE(screen);
    engine::Director::instance().root().walk([](Node& node) {
      if (dynamic_cast<UITouchEffectLayer*>(&node)) node.setVisible(false);
      return true;
    });
    // A list made in code has no name: the screen's list whose rows lie over art.
    engine::ScrollView* list = row.member ? screen->find<engine::ScrollView>(row.member) : nullptr;
    if (!row.member) {
      screen->walk([&](Node& node) {
        auto* each = dynamic_cast<engine::ScrollView*>(&node);
        if (!list && each && each->rowsApart()) list = each;
        return !list;
      });
    }
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->ground() || list->rowsApart());
    // Rows enough to come into view and leave it.
    ASSERT_GT(list->contentSize().height, list->size().height + 100);

    WindowPixels window;
    ASSERT_TRUE(window.ready());
    const Rect box = list->stageBox();
    if (list->ground()) {
      list->setVisible(false);
      driver->frame();
      const WindowPixels::Pixels beneath = window.Afresh();
      const engine::Color ground = *list->ground();
      // As the window's pixels are read: red in the low byte, alpha cut off.
      const std::uint32_t groundPixel = std::uint32_t{ground.b} << 16 | ground.g << 8 | ground.r;
      WindowPixels::Pixels plain(beneath.size(), groundPixel);
      const long offGround = WindowPixels::Differing(beneath, plain, box);
      EXPECT_EQ(offGround, 0) << "pixels beneath the list not its ground";
      list->setVisible(true);
    } else {
      // Rows laid over the art from their own picture round otherwise than rows blended over it
      // one by one, by a step of a colour, and nowhere by more; so do they with a row faded.
      const auto stillLook = [&](const char* what) {
        driver->frame();
        const WindowPixels::Pixels apart = window.Afresh();
        list->setRowsApart(false);
        const WindowPixels::Pixels asEver = window.Afresh();
        list->setRowsApart(true);
        const WindowPixels::Difference still = WindowPixels::Compared(apart, asEver, box);
        EXPECT_LE(still.largestStep, kRoundingSteps) << still.pixels << " pixels differ, " << what;
        RecordProperty(std::string(row.screen) + "_" + what + "_differing",
                       std::to_string(still.pixels));
        RecordProperty(std::string(row.screen) + "_" + what + "_largest_step",
                       std::to_string(still.largestStep));
      };
      stillLook("at_rest");
      Node* faded = ShownRowPicture(*list);
      ASSERT_TRUE(faded);
      const std::uint8_t opacity = faded->opacity();
      faded->setOpacity(90);
      stillLook("a_row_faded");
      faded->setOpacity(opacity);
    }

    // The scroll bar beside the rows is left out: where a step moves it by less than half a pixel,
    // as a give past the ends or an ease's last frames do, a window holds it where it was painted.
    const Rect rows{box.origin, {box.size.width - kScrollBar, box.size.height}};
    int through = 0;
    const auto frame = [&](const char* what) {
      driver->frame();
      const WindowPixels::Pixels shown = window.Shown();
      if (const engine::KeptPicture* picture = list->keptPicture(); picture && picture->holds()) {
        ++through;
      }
      EXPECT_EQ(WindowPixels::Differing(shown, window.Afresh(), rows), 0)
          << what << ", the list at " << list->offset().y;
    };
    // Steps of whole points, sized to how far the list travels between its ends.
    const float travel = list->contentSize().height - list->size().height;
    const auto step = [travel](float part, int frames) {
      return std::max(1.f, std::round(travel * part / static_cast<float>(frames)));
    };
    DragList(
        *list,
        {{"down the list", step(0.5f, 30), 30},
         {"in long steps", step(0.3f, 3), 3},
         {"back up, within its ends", -step(0.6f, 30), 30},
         {"to the bottom", step(1.f, 20), 20},
         {"past the bottom", 6, 4},
         {"back up", -step(1.2f, 30), 30},
         {"past the top", -6, 4},
         {"back from the top", step(0.3f, 10), 10}},
        [&](int moves) {
          // A row's picture or text fades in the midst of the drag.
          if (moves != 20) return;
          Node* picture = ShownRowPicture(*list);
          ASSERT_TRUE(picture);
          picture->setOpacity(90);
        },
        frame);
    // Drawn through its picture frame after frame, not only now and then.
    EXPECT_GT(through, 30);

    // A wheel's notches each way, past both ends: each eased frame lands on whole pixels and is
    // drawn through the picture moved.
    const int wheeledFrom = through;
    for (const float notches : {-2.f, -40.f, 3.f, 40.f}) {
      engine::Director::instance().wheel(box.center(), {0.f, notches});
      for (int i = 0; i < 30; ++i) {
        // A row changes as the wheel eases.
        if (notches == -40.f && i == 5) {
          Node* picture = ShownRowPicture(*list);
          ASSERT_TRUE(picture);
          picture->setOpacity(160);
        }
        frame("wheeled");
        const float at = list->offset().y;
        if (at != list->minOffset().y && at != list->maxOffset().y) {
          EXPECT_EQ(at, std::round(at)) << "wheeled between pixels";
        }
      }
    }
    EXPECT_GT(through - wheeledFrom, 60) << "a wheel's frames drawn as ever";
    // Let go past an end, the list eases back to it on whole pixels as well.
    for (const float step : {8.f, -8.f}) {
      DragList(
          *list, {{"past an end", step, 5}}, [](int) {}, frame);
      for (int i = 0; i < 20; ++i) frame("eased back");
    }
  }
}

// The skill pages lie over the painted inside of their frame and keep their pages apart in a
// picture of their own, as the lists over art keep their rows. A hand that drags them sideways
// each way, past both ends, in short strokes that spring back and in long steps, lets go of each
// stroke and watches the pages ease to rest on one, and then a wheel that turns them each way,
// moves the picture kept of them on: each frame the window paints over the one before has, where
// the pages show, the pixels of the same frame painted afresh.
TEST_F(DraggedLists, TheSkillPagesShowInEveryFrameThePixelsOfThemPaintedAfresh) {
  Start();
  Play("open UIOccupationSkill\nwait 0.5");
  engine::Director::instance().root().walk([](Node& node) {
    if (dynamic_cast<UITouchEffectLayer*>(&node)) node.setVisible(false);
    return true;
  });
  auto* pages = UIOccupationSkill::Self()->find<engine::PageView>("mPageView");
  ASSERT_TRUE(pages);
  ASSERT_TRUE(pages->rowsApart());
  // Pages enough to turn twice and come back, away from both ends.
  const int last = pages->pageCount() - 1;
  ASSERT_GE(last, 2);

  WindowPixels window;
  ASSERT_TRUE(window.ready());
  const Rect box = pages->stageBox();
  {
    driver->frame();
    const WindowPixels::Pixels apart = window.Afresh();
    pages->setRowsApart(false);
    const WindowPixels::Pixels asEver = window.Afresh();
    pages->setRowsApart(true);
    const WindowPixels::Difference still = WindowPixels::Compared(apart, asEver, box);
    EXPECT_LE(still.largestStep, kRoundingSteps) << still.pixels << " pixels differ at rest";
  }

  int through = 0, movedOn = 0;
  const engine::KeptPicture* shownBy = nullptr;
  int movesBefore = 0;
  const auto frame = [&](const char* what) {
    driver->frame();
    const WindowPixels::Pixels shown = window.Shown();
    const engine::KeptPicture* picture = pages->keptPicture();
    if (picture && picture->holds()) {
      ++through;
      if (picture == shownBy && picture->movesOn() > movesBefore) ++movedOn;
      movesBefore = picture->movesOn();
    }
    shownBy = picture;
    EXPECT_EQ(WindowPixels::Differing(shown, window.Afresh(), box), 0)
        << what << ", the pages at " << pages->offset().x;
  };
  const auto restsOn = [&](int page, const char* what) {
    for (int i = 0; i < 40; ++i) frame("easing to rest");
    EXPECT_EQ(pages->currentPage(), page) << what;
    EXPECT_EQ(pages->offset().x, -pages->size().width * static_cast<float>(page)) << what;
  };
  const engine::Vec2 sideways{1.f, 0.f};
  const struct Stroke {
    ListStroke stroke;
    int restsOn;
  } strokes[] = {
      {{"past the first page's start", 6, 4}, 0},
      {{"to the next page", -12, 30}, 1},
      {{"too short to turn it", -4, 10}, 1},
      {{"on in long steps", -24, 10}, 2},
      {{"back a page", 12, 30}, 1},
  };
  for (const Stroke& each : strokes) {
    DragList(
        *pages, {each.stroke}, [](int) {}, frame, sideways);
    restsOn(each.restsOn, each.stroke.what);
  }
  // On to the last page a page at a time, past its end, and back.
  for (int page = pages->currentPage() + 1; page <= last; ++page) {
    DragList(
        *pages, {{"on to the last page", -12, 30}}, [](int) {}, frame, sideways);
    restsOn(page, "on to the last page");
  }
  DragList(
      *pages, {{"past the last page's end", -6, 4}}, [](int) {}, frame, sideways);
  restsOn(last, "past the last page's end");
  DragList(
      *pages, {{"back from the end", 14, 30}}, [](int) {}, frame, sideways);
  restsOn(last - 1, "back from the end");
  // Drawn through its picture frame after frame, and the picture moved on as the pages turned.
  EXPECT_GT(through, 300);
  EXPECT_GT(movedOn, 10) << through << " frames through it";

  // A wheel's notch each way turns a page, and each eased frame lands on whole pixels.
  for (const float notches : {1.f, -1.f, -1.f}) {
    const int from = pages->currentPage();
    engine::Director::instance().wheel(box.center(), {0.f, notches});
    for (int i = 0; i < 40; ++i) {
      frame("wheeled");
      const float at = pages->offset().x;
      EXPECT_EQ(at, std::round(at)) << "wheeled between pixels";
    }
    EXPECT_EQ(pages->currentPage(), from + (notches < 0.f) - (notches > 0.f));
  }
}

}  // namespace
