/*
 * Checks how log records and the item codes inside them turn into readable text. A record is split
 * at its bars: the first field picks a sentence and the rest fill it, with codes such as c2
 * replaced by names. The names and sentences come from the text tables, which FillTableTexts
 * switches to another language.
 */
#include "Classes/Config/TableTexts.h"
#include "Classes/Data/Helper.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::ElementsAre;
using LogText = RulesTest;
using Cases = std::vector<std::pair<std::string, std::string>>;

TEST_F(LogText, CodesRenderAsNames) {
  const Cases cases{
      {"i11120", "Broad Sword"},
      {"f999101", "Adventure knife"},
      {"h30", "Wallen·Hausmann"},
      {"h32", "Wallen·Baker"},
      {"c2&", "Warrior"},
      {"q3", "Refined"},
      {"u4", "Elite"},
      {"s200", "Slash"},
      {"p7", "Crystal rift"},
      {"p2012", "Slime rally point"},
      {"b5", "Weaponsmith"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(Helper::MakeItemStr(code), name);
}

TEST_F(LogText, EnglishClassAndNameDoNotRunTogether) {
  EXPECT_EQ(Helper::MakeItemStr("c2&h30"), "Warrior Wallen·Hausmann");
  FillTableTexts(Language::Hans);
  EXPECT_EQ(Helper::MakeItemStr("c2&h30"), "战士瓦伦·豪斯曼");
}

TEST_F(LogText, UnknownCodesStandAsWritten) {
  for (const char* code : {"", "i", "i1", "m100", "h5", "h-5", "q6", "p99", "350", "Hero",
                           "c2&h30&h31", "h-99999999999999999999"}) {
    EXPECT_EQ(Helper::MakeItemStr(code), code);
  }
}

TEST_F(LogText, RecordsRenderAsSentences) {
  // A missing value leaves a gap and a surplus one is dropped, as the 7 in 02|5|7. Percent signs
  // in a value are copied as text, so a value can't act as a format.
  const Cases cases{
      {"36|3|b5|120", "Level 3 Weaponsmith build finished gained 120 world experience."},
      {"36|3", "Level 3  build finished gained  world experience."},
      {"02|5|7", "World level upgrade to level 5."},
      {"02|%s%n", "World level upgrade to level %s%n."},
      {"06", "06"},
      {"45|x", "45|x"},
      {"700|c2&h30", ""},
      {"10|a|b|c|d|e|f|g|h", ""},
  };
  for (const auto& [record, text] : cases) EXPECT_EQ(Helper::LoadLogStr(record), text) << record;

  FillTableTexts(Language::Hans);
  EXPECT_EQ(Helper::LoadLogStr("101|c2&h30|15"), "战士瓦伦·豪斯曼在广场中幸运的捡到了15金币。");
}

TEST_F(LogText, SplittingKeepsEmptyPieces) {
  std::vector<std::string> pieces;
  // splitStr appends to the vector: four pieces from the first call, one empty piece from the
  // empty text, and the whole text when the separator is empty.
  Helper::splitStr("a|b||", "|", pieces);
  Helper::splitStr("", "~", pieces);
  Helper::splitStr("xy", "", pieces);
  EXPECT_THAT(pieces, ElementsAre("a", "b", "", "", "", "xy"));
  EXPECT_THAT(Helper::SplitInts(""), ElementsAre());
}

TEST_F(LogText, DurationsDoNotWrapAtADay) {
  // 90125 seconds are 25 hours, 2 minutes and 5 seconds; a negative time shows as zero.
  EXPECT_EQ(DataManager::FormatTime(90125), "25:02:05");
  EXPECT_EQ(DataManager::FormatTime(-5), "00:00:00");
}

}  // namespace
