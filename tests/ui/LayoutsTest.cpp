#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Config/TableTexts.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/text/Captions.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

using ::testing::IsEmpty;

class Layouts : public UiTest, public ::testing::WithParamInterface<int> {};

TEST_P(Layouts, EachOpensWithItsBindingsPicturesAndCaptionsAndItsTextFits) {
  Start({.language = GetParam(), .town = drive::Driver::Town::Mid});
  ASSERT_THAT(engine::layoutFiles(), ::testing::Not(IsEmpty()));
  for (const std::string& layout : engine::layoutFiles()) {
    driver->showAlone(layout);
    EXPECT_THAT(driver->takeAssetFaults(), IsEmpty()) << layout;
    EXPECT_THAT(drive::textFaults(), IsEmpty()) << layout;
  }
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, Layouts,
                         ::testing::Values(Language::Hans, Language::Hant, Language::English));

// A screen is whole in the first picture after the tap that opens it: nothing in it is fainter
// then than once it has settled. Those that play a timeline of their own as they open (a passing
// message, a celebration, the splash, the advisor's lines) move as that timeline says.
TEST_F(UiTest, NoScreenFadesInAsItOpens) {
  Start();
  for (const std::string& layout : engine::layoutFiles()) {
    auto* scene = engine::make<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    driver->frame();
    engine::LayoutRoot* root = engine::loadLayout(layout);
    if (!root) continue;
    scene->addChild(root);
    if (!root->timelines().playing().empty()) continue;
    std::vector<std::pair<engine::Weak<Node>, float>> first;
    root->walk([&first](Node& node) {
      first.emplace_back(&node, node.fade());
      return true;
    });
    const engine::Weak<engine::LayoutRoot> opened = root;
    driver->wait(0.3f);
    // One that closes by itself shows nothing more.
    if (!opened.running()) continue;
    std::set<const Node*> shown;
    opened.get()->walk([&shown](Node& node) {
      if (node.isVisible()) shown.insert(&node);
      return node.isVisible();
    });
    std::vector<std::string> faded;
    for (const auto& [node, fade] : first) {
      if (node.get() && shown.contains(node.get()) && fade < node.get()->fade() - 0.01f) {
        faded.push_back(node.get()->name());
      }
    }
    EXPECT_THAT(faded, IsEmpty()) << layout;
  }
  driver->takeAssetFaults();
}

TEST_F(UiTest, TheFontsCanDrawEveryCaption) {
  Start({});
  for (const auto& [key, texts] : engine::Captions::instance().all()) {
    for (const std::string& text : texts) EXPECT_EQ(engine::text::missingGlyphs(text), 0) << key;
  }
}

// Decoding a layout ahead reaches its figures' pictures, whether the layout names the figure (the
// task board's keeper) or the screen's code makes it (the summoning gate).
TEST_F(UiTest, ALayoutsPicturesIncludeThoseOfItsFigures) {
  Start({});
  for (const auto& [layout, picture] : {std::pair{"UITask.ccbi", "figure_npc1.png"},
                                        std::pair{"UIGashapon.ccbi", "figure_zhaohuan.png"}}) {
    EXPECT_THAT(engine::layoutPictures(layout), ::testing::Contains(picture)) << layout;
  }
  EXPECT_THAT(driver->takeAssetFaults(), IsEmpty());
}
