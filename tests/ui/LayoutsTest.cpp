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
