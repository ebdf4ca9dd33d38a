/*
 * Checks the filter that puts two asterisks in place of a banned word, first with a few words
 * inserted by hand and then with the full list. WordTree holds the words as a trie of bytes; find
 * asks whether a text begins with one, and censor uses it along the text. The filter is a shared
 * instance, so the fixture releases it before and after each test, and a test has to insert words
 * or call load before anything is censored. Several tests guard the list itself, because one entry
 * can switch off another.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

  // "ab" is lost once "abc" extends it, and the empty word matches nothing. "xy" fails because
  // find looks only at the start of the text.
  for (const char* text : {"", "ab", "abx", "ABC", "xy"})
    EXPECT_EQ(tree.find(text), nullptr) << text;
  ASSERT_NE(tree.find("abcd"), nullptr);
  // matchDepth is the index of the last byte matched, so the word's length is one more: 3 for
  // "abc", 1 for "y".
  EXPECT_EQ(tree.matchDepth, 2);
  ASSERT_NE(tree.find("yz"), nullptr);
  EXPECT_EQ(tree.matchDepth, 0);
}

TEST_F(WordFilterTest, ReplacesWordsFromLeftToRight) {
  for (const char* word : {"abc", "bcd"}) WordFilter::sharedInstace()->wordTree.insert(word);
  EXPECT_EQ(Censored("abcbcd"), "****");
  // "abc" is taken first and the search goes on behind it, so the overlapping "bcd" is no longer
  // whole and its d stays.
  EXPECT_EQ(Censored("abcd"), "**d");
  EXPECT_EQ(Censored("xab"), "xab");
  EXPECT_EQ(Censored("镇abc长"), "镇**长");
  EXPECT_EQ(Censored(""), "");
}

TEST_F(WordFilterTest, CensorsOnlyWhileLoaded) {
  EXPECT_EQ(Censored("GM"), "GM");
  WordFilter::sharedInstace()->load("");
  EXPECT_EQ(Censored("gmx"), "**x");
  // Each of the four characters is an entry of its own and becomes two asterisks, so the text
  // doubles in length.
  EXPECT_EQ(Censored("&&{}"), "********");
  EXPECT_EQ(Censored("Admin我是管理員"), "**我是**");
  EXPECT_EQ(Censored("York"), "York");
  // Releasing drops the words with the instance; the next call starts with an empty filter.
  WordFilter::release();
  EXPECT_EQ(Censored("GM"), "GM");
}

// Whole UTF-8 without control characters, C0 or C1.
bool IsCleanUtf8(const std::string& word) {
  for (size_t at = 0; at < word.size();) {
    const auto lead = static_cast<unsigned char>(word[at]);
    // The lead byte gives the length. 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could
    // only begin an overlong form, and from 0xF5 on the code would pass 0x10FFFF. All of these get
    // 0, which has to be refused at once because the loop would never advance.
    const size_t length = lead < 0x80   ? 1
                          : lead < 0xC2 ? 0
                          : lead < 0xE0 ? 2
                          : lead < 0xF0 ? 3
                          : lead < 0xF5 ? 4
                                        : 0;
    if (length == 0 || at + length > word.size()) return false;
    // The mask keeps the payload of the lead byte. For E9 95 87 it is 0x0F, which leaves 9; the
    // next bytes add 6 bits each, giving 0x255 and then 0x9547.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(word[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    // Indexed by length, this is the smallest code that needs so many bytes. Anything lower is an
    // overlong form, such as E0 80 80 for zero. Surrogates and control characters are refused with
    // it.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
        code < 0x20 || (code >= 0x7F && code < 0xA0))
      return false;
    at += length;
  }
  return true;
}

// The name screens count on these, whatever else the list comes to hold.
TEST_F(WordFilterTest, TheListKeepsWhatTheScreensRelyOn) {
  const std::vector<std::string> words = BannedWords();
  const std::set<std::string> distinct(words.begin(), words.end());
  // No entry may extend one of these, since a longer one would stop it from matching by itself.
  const std::vector<std::string> leaves = {"&", "{", "}", "GM", "Gm", "gM", "gm"};
  EXPECT_TRUE(distinct.contains(""));
  EXPECT_TRUE(distinct.contains("Y"));
  for (const std::string& leaf : leaves) EXPECT_TRUE(distinct.contains(leaf)) << leaf;
  // For "Y" the opposite is wanted: it is listed, but a longer entry must begin with it, so that a
  // lone Y and names such as York pass.
  bool longerY = false;
  for (const std::string& word : distinct) {
    for (const std::string& leaf : leaves)
      EXPECT_TRUE(word == leaf || !word.starts_with(leaf)) << word << " begins with " << leaf;
    longerY |= word.size() > 1 && word.starts_with('Y');
    // Matches are replaced by "**", so an entry that began with an asterisk or held two in a row
    // could match text that is already censored. A single one is accepted only behind a dot.
    EXPECT_FALSE(word.starts_with('*')) << word;
    EXPECT_EQ(word.find("**"), std::string::npos) << word;
    for (size_t at = word.find('*'); at != std::string::npos; at = word.find('*', at + 1))
      EXPECT_TRUE(at > 0 && word[at - 1] == '.') << word;
    EXPECT_LE(word.size(), 42u) << word;
    EXPECT_TRUE(IsCleanUtf8(word)) << word;
  }
  EXPECT_TRUE(longerY);

  WordFilter::sharedInstace()->load("");
  EXPECT_EQ(Censored("{&}"), "******");
  EXPECT_EQ(Censored("Y"), "Y");
  EXPECT_EQ(Censored("xGmx"), "x**x");
}

// A longer entry that begins with one of these would switch it off, and the word would pass. They
// are caught in traditional characters too.
TEST_F(WordFilterTest, TheChiefWordsMatchOnTheirOwn) {
  WordFilter::sharedInstace()->load("");
  // The letters on both sides show that a word needs neither the start of the text nor a gap after
  // it.
  for (const char* word :
       {"习近平", "毛泽东", "江泽民", "胡锦涛", "邓小平",   "六四",   "法轮功", "法轮大法",
        "李洪志", "台独",   "藏独",   "疆独",   "管理员",   "admin",  "習近平", "毛澤東",
        "江澤民", "胡錦濤", "鄧小平", "法輪功", "法輪大法", "管理員", "fuck"})
    EXPECT_EQ(Censored(std::string("x") + word + "y"), "x**y") << word;
}

// What a player sees after typing a name. A word matches wherever it stands, inside longer words
// too, and only in the letter cases written out in the list.
TEST_F(WordFilterTest, TypedNamesComeOutCensoredOrWhole) {
  WordFilter::sharedInstace()->load("");
  // "Sigmund" holds "gm" from its third letter and comes out as "Si**und", while "Sigurd" holds no
  // entry. "NAZI" passes because that spelling is not listed.
  const std::pair<std::string, std::string> names[] = {
      {"台獨", "**"},
      {"港獨分子", "**分子"},
      {"藏獨", "**"},
      {"疆獨", "**"},
      {"李鹏", "**"},
      {"李鵬", "**"},
      {"李鹏家族丑闻", "**家族丑闻"},
      {"赵紫阳", "**"},
      {"趙紫陽", "**"},
      {"胡耀邦", "**"},
      {"华国锋", "**"},
      {"華國鋒", "**"},
      {"李强", "**"},
      {"nazi", "**"},
      {"Nazi", "**"},
      {"Nazis", "**s"},
      {"neonazi", "**"},
      {"Sigmund", "Si**und"},
      {"GMan", "**an"},
      {"York", "York"},
      {"Sigurd", "Sigurd"},
      {"NAZI", "NAZI"},
      {"李明", "李明"},
      {"台湾小吃", "台湾小吃"},
      {"独行侠", "独行侠"},
  };
  for (const auto& [typed, shown] : names) EXPECT_EQ(Censored(typed), shown) << typed;
}

// Counts the node itself as well, so an empty trie gives 1. That is the root, and the reason for
// the "+ 1" in the test below.
size_t CountNodes(const WordNode& node) {
  size_t count = 1;
  for (const auto& [byte, child] : node.children) count += CountNodes(child);
  return count;
}

// The trie holds one node for each distinct prefix of the entries, however they come in.
TEST_F(WordFilterTest, LoadingBuildsOneTrieWhateverTheOrder) {
  const std::vector<std::string> words = BannedWords();
  // Prefixes are cut by bytes, as the trie is, so a character of three bytes adds up to three of
  // them.
  std::set<std::string> prefixes;
  for (const std::string& word : words)
    for (size_t length = 1; length <= word.size(); ++length)
      prefixes.insert(word.substr(0, length));

  WordFilter& filter = *WordFilter::sharedInstace();
  filter.load("");
  EXPECT_EQ(CountNodes(filter.wordTree.root), prefixes.size() + 1);
  // Loading a second time adds no nodes.
  filter.load("");
  EXPECT_EQ(CountNodes(filter.wordTree.root), prefixes.size() + 1);

  WordTree backwards;
  const std::set<std::string> distinct(words.begin(), words.end());
  // In reverse order a longer word comes before the shorter one it begins with, so the short one
  // ends on a node that already has children.
  for (auto word = distinct.rbegin(); word != distinct.rend(); ++word) backwards.insert(*word);
  EXPECT_EQ(CountNodes(backwards.root), prefixes.size() + 1);
}

// A match is always a whole entry that the text begins with, so never longer than the longest.
TEST_F(WordFilterTest, AMatchIsAWholeEntry) {
  const std::vector<std::string> words = BannedWords();
  const std::set<std::string> distinct(words.begin(), words.end());
  size_t longest = 0;
  for (const std::string& word : distinct) longest = std::max(longest, word.size());
  // The reference is taken before the loading, which therefore has to fill this same tree.
  WordTree& tree = WordFilter::sharedInstace()->wordTree;
  WordFilter::sharedInstace()->load("");
  for (const std::string& word : distinct) {
    // The word is tried alone, before a space, before the bytes of U+FFFD and before itself, to
    // see whether what follows can stretch a match past an entry.
    for (const std::string& text : {word, word + " tail", word + "\xEF\xBF\xBD", word + word}) {
      // An entry that a longer one extends may find nothing here, which is allowed.
      if (!tree.find(text)) continue;
      const std::string matched = text.substr(0, tree.matchDepth + 1);
      EXPECT_TRUE(distinct.contains(matched)) << text << " matched " << matched;
      EXPECT_LE(matched.size(), longest) << text;
    }
    // A word that also stands with a space after it is found only with the space.
    if (distinct.contains(word + " ")) {
      EXPECT_EQ(tree.find(word), nullptr) << word;
      EXPECT_NE(tree.find(word + " "), nullptr) << word;
    }
  }
}

// Bytes are compared as they are: no case or width folding, no pattern, no trimming.
TEST_F(WordFilterTest, ComparesTheBytesOnly) {
  struct Case {
    std::vector<std::string> entries;
    std::string text;
    std::string censored;
  };
  // The patterns with ".*" match only a text that holds the dot and asterisk literally. "abc "
  // extends "abc", so "abc" alone passes and "abc d" loses the space too. U+FFFC differs from
  // U+FFFD in its last byte only, and five ampersands are one short of the entry.
  const std::vector<Case> cases = {
      {{"gm"}, "ｇｍ", "ｇｍ"},
      {{"ｇｍ"}, "gm", "gm"},
      {{"ｇｍ"}, "xｇｍ", "x**"},
      {{"代.*办.*证"}, "代理办假证", "代理办假证"},
      {{"代.*办.*证"}, "代办证", "代办证"},
      {{"代.*办.*证"}, "快代.*办.*证", "快**"},
      {{"abc", "abc "}, "abc", "abc"},
      {{"abc", "abc "}, "abc d", "**d"},
      {{" abc "}, "xabc x", "xabc x"},
      {{"乱码\uFFFD"}, "乱码", "乱码"},
      {{"乱码\uFFFD"}, "乱码\uFFFC", "乱码\uFFFC"},
      {{"乱码\uFFFD"}, "乱码\uFFFD!", "**!"},
      {{"&&&&&&"}, "&&&&&", "&&&&&"},
  };
  for (const Case& test : cases) {
    // A filter of its own gives each case its own entries and no others.
    WordFilter filter;
    for (const std::string& entry : test.entries) filter.wordTree.insert(entry);
    std::string text = test.text;
    filter.censor(text);
    EXPECT_EQ(text, test.censored) << test.text;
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
    // Each part of a name is checked by itself, in all three languages.
    expectClean(name.firstPartHans, name.firstPartHant, name.firstPartEn, name.secondPart0Hans,
                name.secondPart0Hant, name.secondPart0En, name.secondPart1Hans,
                name.secondPart1Hant, name.secondPart1En);
  }
}

}  // namespace
