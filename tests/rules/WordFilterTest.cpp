#include <gmock/gmock.h>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Util/BannedWords.h"
#include "Classes/Util/WordFilter.h"

namespace {

class WordFilterTest : public testing::Test {
 protected:
  WordFilterTest() { WordFilter::release(); }
  ~WordFilterTest() override { WordFilter::release(); }

  static std::string Censored(std::string text) {
    WordFilter::sharedInstace()->censor(text);
    return text;
  }
};

TEST(WordTreeTest, OnlyAWordThatNoOtherExtendsMatches) {
  WordTree tree;
  for (const char* word : {"", "ab", "abc", "abc", "y"}) tree.insert(word);

  for (const char* text : {"", "ab", "abx", "ABC", "xy"})
    EXPECT_EQ(tree.find(text), nullptr) << text;
  ASSERT_NE(tree.find("abcd"), nullptr);
  EXPECT_EQ(tree.matchDepth, 2);
  ASSERT_NE(tree.find("yz"), nullptr);
  EXPECT_EQ(tree.matchDepth, 0);
}

TEST_F(WordFilterTest, ReplacesWordsFromLeftToRight) {
  for (const char* word : {"abc", "bcd"}) WordFilter::sharedInstace()->wordTree.insert(word);
  EXPECT_EQ(Censored("abcbcd"), "****");
  EXPECT_EQ(Censored("abcd"), "**d");
  EXPECT_EQ(Censored("xab"), "xab");
  EXPECT_EQ(Censored("镇abc长"), "镇**长");
  EXPECT_EQ(Censored(""), "");
}

TEST_F(WordFilterTest, CensorsOnlyWhileLoaded) {
  EXPECT_EQ(Censored("GM"), "GM");
  WordFilter::sharedInstace()->load("");
  EXPECT_EQ(Censored("gmx"), "**x");
  EXPECT_EQ(Censored("&&{}"), "********");
  EXPECT_EQ(Censored("Admin我是管理員"), "**我是**");
  EXPECT_EQ(Censored("York"), "York");
  WordFilter::release();
  EXPECT_EQ(Censored("GM"), "GM");
}

TEST_F(WordFilterTest, NoEntrySwitchesOffAnother) {
  WordFilter& filter = *WordFilter::sharedInstace();
  filter.load("");
  for (const std::string& word : BannedWords()) {
    EXPECT_EQ(filter.wordTree.find(word) == nullptr, word.empty() || word == "Y") << word;
    EXPECT_FALSE(word.starts_with('*')) << word;
  }
}

// Drawn names never pass through the filter, and a player may well type one.
TEST_F(WordFilterTest, TheGamesOwnNamesAreClean) {
  WordFilter::sharedInstace()->load("");
  const auto expectClean = [](const auto&... names) {
    for (const std::string& name : {names...}) EXPECT_EQ(Censored(name), name);
  };
  for (const auto& [id, town] : townnameConfigMgr::Instance()) {
    expectClean(town.nameHans, town.nameHant, town.nameEn);
  }
  for (const auto& [id, name] : nameConfigMgr::Instance()) {
    expectClean(name.firstPartHans, name.firstPartHant, name.firstPartEn, name.secondPart0Hans,
                name.secondPart0Hant, name.secondPart0En, name.secondPart1Hans,
                name.secondPart1Hant, name.secondPart1En);
  }
}

}  // namespace
