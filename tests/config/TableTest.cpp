#include <gmock/gmock.h>

#include <regex>
#include <string>
#include <vector>

#include "Classes/Config/TableTexts.h"
#include "Classes/Config/Tables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/UIYinDaoHelper.h"
#include "tests/config/RowText.h"

namespace {

TEST(Table, OnlyIndexingAddsAnAbsentRow) {
  goldbuyConfigMgr packs;
  EXPECT_EQ(packs.Find(2)->gold, 27500);
  EXPECT_EQ(packs.Find(9), nullptr);
  EXPECT_EQ(RowText(packs.Get(9)), "0||0|0");
  EXPECT_EQ(packs.size(), 3u);

  EXPECT_EQ(RowText(packs[9]), "0||0|0");
  EXPECT_EQ(packs.size(), 4u);
}

TEST(Table, ReadingPastASequenceGivesZeroAndAddsNothing) {
  seriesConfigMgr sequences;
  EXPECT_EQ(sequences.Get(1, 100).value, 1239000);
  EXPECT_EQ(sequences.Get(1, 101).value, 0);
  EXPECT_EQ(sequences.Find(0, 1), nullptr);
  EXPECT_EQ(sequences.size(), 30u);
  EXPECT_EQ(sequences.Get(1).size(), 100u);
}

TEST(Table, TheFirstRowOfAKeyStays) {
  goldbuyConfigMgr packs;
  packs.Insert({1, "", 0, 7});
  EXPECT_EQ(packs.Get(1).gold, 5000);

  seriesConfigMgr sequences;
  sequences.Insert({1, 1, 7});
  EXPECT_EQ(sequences.Get(1, 1).value, 20);
}

TEST(Table, ConstantNamesAreMatchedExactly) {
  const constvalueConfigMgr constants;
  EXPECT_EQ(constants.Get("world.RecallCost").value, 0.5f);
  EXPECT_EQ(constants.Find("World.RecallCost"), nullptr);
}

TEST(TableTexts, FollowTheLanguageAndIgnoreAnUnknownOne) {
  const std::string& text = warningConfigMgr::Instance().Get(TextCode::LackGold).text;
  FillTableTexts(Language::English);
  EXPECT_EQ(text, "Gold is not enough!");
  EXPECT_EQ(signConfigMgr::Instance().Get(1).label7, "Broken leather*50");
  EXPECT_EQ(achievementConfigMgr::Instance().Get(3, 24).name, "Weapon Master");
  EXPECT_EQ(achievementConfigMgr::Instance().Get(3, 24).desc, "Make 2000 weapons");
  EXPECT_EQ(skinConfigMgr::Instance().Get(1).desc, "The appearance of the original resident town");

  FillTableTexts(Language::Hant);
  EXPECT_EQ(text, "金幣不足！");
  FillTableTexts(3);
  FillTableTexts(-1);
  EXPECT_EQ(text, "金幣不足！");
  FillTableTexts(Language::Hans);
  EXPECT_EQ(text, "金币不足！");
}

std::vector<std::string> Placeholders(const std::string& format) {
  static const std::regex placeholder("%[.0-9]*.?");
  return {std::sregex_token_iterator(format.begin(), format.end(), placeholder), {}};
}

// One list of values must fill a format whatever the language.
TEST(TableTexts, FormatsHaveTheSamePlaceholdersInEveryLanguage) {
  const auto check = [](const auto& table) {
    for (const auto& [key, row] : table) {
      EXPECT_EQ(Placeholders(row.textHans), Placeholders(row.textEn)) << key << ": " << row.textEn;
      EXPECT_EQ(Placeholders(row.textHant), Placeholders(row.textEn)) << key << ": " << row.textEn;
      EXPECT_EQ(row.textHans.empty() || row.textHant.empty(), row.textEn.empty()) << key;
    }
  };
  check(warningConfigMgr());
  check(logConfigMgr());
  check(npcbufferConfigMgr());

  // These two sentences have a stray field, which the log's renderer puts up with.
  eventConfigMgr events;
  events.erase(108);
  events.erase(612);
  check(events);
}

TEST(GuideTexts, EndWithAnEmptyLine) {
  EXPECT_EQ(UIYinDaoHelper::Line(0, 2), "您可以随意点击最下方的按键。");
  EXPECT_NE(UIYinDaoHelper::Line(11, 1), "");
  for (auto [list, line] : {std::pair{0, 3}, {2, 1}, {12, 0}, {-1, 0}, {0, -1}}) {
    EXPECT_EQ(UIYinDaoHelper::Line(list, line), "") << list << ", " << line;
  }
}

}  // namespace
