// The rows of speech, advice, keepers' stories, tips and town names. The totals are those of the
// rows the tables were first made with, so that a row added leaves them be.

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "Classes/Config/Tables.h"
#include "tests/config/FirstRows.h"
#include "tests/config/RowTally.h"
#include "tests/config/RowText.h"

namespace {

using testing::IsEmpty;

// Counts the places where the piece stands without overlapping: the search goes on behind each
// find, so "XXX" holds "XX" once and "XXXX" twice. The piece must not be empty, or the search
// would never move on.
int Occurrences(const std::string& text, const std::string& piece) {
  int count = 0;
  for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + piece.size())) {
    ++count;
  }
  return count;
}

TEST(StoryRows, Counts) {
  // Every row the tables were first made with is there, whatever rows were added since.
  EXPECT_THAT(MissingRows(loadingConfigMgr(), kFirstLoadingTips), IsEmpty());
  // A failure prints the missing keys themselves, since MissingRows returns them and not just a
  // count.
  EXPECT_THAT(MissingRows(wordConfigMgr(), kFirstSpeechSteps), IsEmpty());
  EXPECT_THAT(MissingRows(wordtextConfigMgr(), kFirstSpeech), IsEmpty());
  EXPECT_THAT(MissingRows(assistantConfigMgr(), kFirstAdvisorRules), IsEmpty());
  EXPECT_THAT(MissingRows(assistantwordConfigMgr(), kFirstAdvisorLines), IsEmpty());
  EXPECT_THAT(MissingRows(npcstoryConfigMgr(), kFirstStoryTexts), IsEmpty());
  EXPECT_THAT(MissingRows(storyConfigMgr(), kFirstStories), IsEmpty());
  // The copy is cut down to the first stories before counting: 150 rows, 25 for each of six values
  // of npcId. A first row moved to another npcId changes two of these counts.
  EXPECT_EQ(TallyRows(RowsOf<storyConfigMgr>(kFirstStories), &storyConfig::npcId),
            (Tally{{2, 25}, {4, 25}, {5, 25}, {6, 25}, {7, 25}, {8, 25}}));
}

TEST(StoryRows, Samples) {
  const storyConfigMgr stories;
  EXPECT_EQ(RowText(stories.Get(5, 61)), "61|5|1|5|6|0|0|0|61");
  // The keys are the second and the last column, not the first: Get(2, 204) finds the row that
  // begins with 101.
  EXPECT_EQ(RowText(stories.Get(2, 204)), "101|2|1|2|4|0|0|0|204");
  EXPECT_EQ(RowText(stories.Get(8, 861)), "150|8|1|8|61|0|0|0|861");
  EXPECT_EQ(stories.Get(4, 60).needLevel, 64);

  EXPECT_EQ(
      RowText(wordConfigMgr().Get(2, 3)),
      "13|2|2|3|离开冒险者协会||11007~11009~11012~11016~11017~11018~11019~11020~11021|80|3|6|2|5");
  // RowText puts a bar before each value and drops the first bar, so the four bars after 12027
  // stand for three empty columns. Spaces at either end of a text are compared too.
  EXPECT_EQ(RowText(wordtextConfigMgr().Get(12027)),
            "12027||||  广场的喷泉都快结冰了！|  廣場的噴泉都快結冰了！|The fountain in the square "
            "is freezing!");
  EXPECT_EQ(
      RowText(assistantConfigMgr().Get(20)),
      "20|4|2|发布任务里某项收购完成时。——打开制造界面|94201~94202|0|100|0|1200|tx2_npc0.png");
  EXPECT_EQ(RowText(townnameConfigMgr().Get(17)), "17|布雷小镇|佈雷小鎮|Ajanta ");
  EXPECT_EQ(RowText(townnameConfigMgr().Get(898)), "898|摩尔敦库村|摩爾敦庫村|Middlesbrough");
}

// The advisor's best-known lines, word for word; an empty text is one left free.
TEST(StoryRows, AdviceKnownByHeart) {
  const assistantwordConfigMgr lines;
  const struct {
    int id;
    std::string hans, hant, english;
  } known[] = {
      {91101, "我们需要制造一些武器。", "我們需要製造一些武器。", "We need to make some weapons."},
      {91103, "", "", "Is there any material for weapons?We have no weapons."},
      {91109, "武器店空空如也。", "武器店空空如也。", "Weapons shop empty."},
      {91608, "饰品店的柜台里没有戒指了。", "飾品店的櫃檯裏沒有戒指了。",
       "Jewelry shop counter there is no ring in the counter."},
      {92101, "武器店已经空了，去上架一些武器吧。", "武器店已經空了，去上架一些武器吧。",
       "Weapons shop is empty, to shelves some weapons."},
      {93102, "XX没有武器。", "", "XX have no weapon."},
      {94101, "", "", "Adventurers who carry a lot of XX, go buy it."},
      {94202, "", "", "XX finally acquired finished!"},
      {95101, "新区域“XX”出现了，可以去探索了。", "", "The new area XX appeared, you can explore."},
      {96101, "XX的队伍失败归来。去提升一下他们的实力吧。", "",
       "XX team failed to return. To enhance their strength it."},
      {99102, "", "", "Gold quickly reached the ceiling!"},
      {99205, "金币达到上限后就不会再增加了，你可以去花掉一些。", "", ""},
      {10108, "手气好不好，工坊见分晓。", "", "Good or bad luck, the workshop see the outcome."},
  };
  for (const auto& [id, hans, hant, english] : known) {
    const assistantwordConfig& line = lines.Get(id);
    const std::pair<const std::string&, const std::string&> texts[] = {
        {line.textHans, hans}, {line.textHant, hant}, {line.textEn, english}};
    for (const auto& [text, wanted] : texts) {
      // For 99205 only the simplified text is compared; the other two may read anything.
      if (!wanted.empty()) {
        EXPECT_EQ(text, wanted) << id;
      }
    }
  }
}

TEST(StoryRows, OnlyAdviceWithASubjectHasAPlaceForIt) {
  for (const auto& [id, line] : assistantwordConfigMgr()) {
    // Both ends belong to the range: 96101 must have the placeholder, while 96102 would have to be
    // without it.
    const bool hasSubject = id >= 93101 && id <= 96101;
    for (const std::string& text : {line.textHans, line.textHant, line.textEn}) {
      EXPECT_EQ(Occurrences(text, "XX"), hasSubject ? 1 : 0) << id << ": " << text;
    }
  }
}

TEST(StoryRows, EveryStoryAndPieceOfAdviceIsItsOwn) {
  // The sets are new in each call and separate for each language, so a text is compared only with
  // its own column of its own table. An empty text counts like any other: a second blank in a
  // column fails.
  const auto expectDistinct = [](const auto& table) {
    std::set<std::string> hans, hant, english;
    for (const auto& [id, row] : table) {
      EXPECT_TRUE(hans.insert(row.textHans).second) << id;
      EXPECT_TRUE(hant.insert(row.textHant).second) << id;
      EXPECT_TRUE(english.insert(row.textEn).second) << id;
    }
  };
  expectDistinct(npcstoryConfigMgr());
  expectDistinct(assistantwordConfigMgr());
}

// A save finds its town's name by id, and a new town finds its id by name.
TEST(StoryRows, TownNames) {
  const townnameConfigMgr towns;
  // With 898 different ids, the lowest 1 and the highest 898, no id between them can be missing.
  // The assertion ends the test on a wrong size, so the first and last rows are not read from an
  // empty table.
  ASSERT_EQ(towns.size(), 898u);
  EXPECT_EQ(towns.begin()->first, 1);
  EXPECT_EQ(towns.rbegin()->first, 898);

  std::set<std::string> hans, hant, english;
  int sameInBothScripts = 0;
  for (const auto& [id, town] : towns) {
    hans.insert(town.nameHans);
    hant.insert(town.nameHant);
    english.insert(town.nameEn);
    sameInBothScripts += town.nameHans == town.nameHant;
    // The whole name must match: 3 to 21 printable ASCII characters, so an accented letter fails,
    // while the space that ends "Ajanta " passes.
    EXPECT_THAT(town.nameEn, testing::MatchesRegex("[ -~]{3,21}")) << id;
  }
  // As many different names as rows means that a Chinese name, in either script, leads to one id.
  // An English name may not: 68 of the 898 rows repeat one that another row has.
  EXPECT_EQ(hans.size(), 898u);
  EXPECT_EQ(hant.size(), 898u);
  EXPECT_EQ(english.size(), 830u);
  EXPECT_EQ(sameInBothScripts, 101);
}

}  // namespace
