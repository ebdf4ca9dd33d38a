#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/UI/Achievement/UIAchievement.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Hero/UIHeroBag.h"
#include "Classes/UI/Pokedex/UIPokekdexPage3_2.h"
#include "Classes/UI/Privacy/UIPrivacyStep1.h"
#include "Classes/UI/Profit/UIProfit2.h"
#include "Classes/UI/Profit/UIProfit3.h"
#include "Classes/UI/Task/UITask.h"
#include "engine/render/KeptPicture.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/ListDrag.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/WindowPixels.h"

namespace {

// Materials bought and sold, as opposed to those found or made.
constexpr int kOrdinaryMaterial = 1;

class DraggedLists : public UiTest {
 public:
  // The screens' openers, in the table below, play as the test does.
  using UiTest::Play;
  EntityManager& registry = EntityManager::Instance();
  using UiTest::data;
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

// Each list lies on the plain inside of its panel and names that colour as its ground, and a hand
// that drags it down and back, in long steps and past both of its ends while a row of it changes,
// moves the picture kept of it: each frame the window paints over the one before has, where the
// list shows, the pixels of the same frame painted afresh, the picture carried from frame to frame.
// First the list is hidden, and every pixel of its box must be its ground: a list laid over the
// panel's edge or over art would hide them under its picture.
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
  };
  for (const List& row : lists) {
    SCOPED_TRACE(std::string(row.screen) + " " + row.member);
    Start();
    Node* screen = row.open(*this);
    ASSERT_TRUE(screen);
    engine::Director::instance().root().walk([](Node& node) {
      if (dynamic_cast<UITouchEffectLayer*>(&node)) node.setVisible(false);
      return true;
    });
    auto* list = screen->find<engine::ScrollView>(row.member);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->ground());
    // Rows enough to come into view and leave it.
    ASSERT_GT(list->contentSize().height, list->size().height + 100);

    WindowPixels window;
    ASSERT_TRUE(window.ready());
    list->setVisible(false);
    driver->frame();
    const WindowPixels::Pixels beneath = window.Afresh();
    const Rect box = list->stageBox();
    const engine::Color ground = *list->ground();
    // As the window's pixels are read: red in the low byte, alpha cut off.
    const std::uint32_t groundPixel = std::uint32_t{ground.b} << 16 | ground.g << 8 | ground.r;
    WindowPixels::Pixels plain(beneath.size(), groundPixel);
    const long offGround = WindowPixels::Differing(beneath, plain, box);
    EXPECT_EQ(offGround, 0) << "pixels beneath the list not its ground";
    list->setVisible(true);

    int through = 0;
    const auto frame = [&](const char* what) {
      driver->frame();
      const WindowPixels::Pixels shown = window.Shown();
      if (const engine::KeptPicture* picture = list->keptPicture(); picture && picture->holds()) {
        ++through;
      }
      EXPECT_EQ(WindowPixels::Differing(shown, window.Afresh(), list->stageBox()), 0)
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
  }
}

}  // namespace
