#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Classes/Config/ShownTexts.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Config/Tables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Config/UIYinDaoHelper.h"
#include "tests/config/RowText.h"

namespace {

TEST(Table, AReadLeavesNoBlankRowForLaterWalksAndOnlyIndexingAddsOne) {
  goldbuyConfigMgr packs;
  EXPECT_EQ(packs.Find(2)->gold, 27500);
  EXPECT_EQ(packs.Find(9), nullptr);
  EXPECT_EQ(RowText(packs.Get(9)), "0||0|0");
  EXPECT_EQ(packs.size(), 3u);

  EXPECT_EQ(RowText(packs[9]), "0||0|0");
  EXPECT_EQ(packs.size(), 4u);
}

TEST(Table, ReadingPastASequenceGivesZeroAndLeavesNoZeroEntryForLaterWalks) {
  seriesConfigMgr sequences;
  EXPECT_EQ(sequences.Get(1, 100).value, 1239000);
  EXPECT_EQ(sequences.Get(1, 101).value, 0);
  EXPECT_EQ(sequences.Find(0, 1), nullptr);
  EXPECT_EQ(sequences.size(), 30u);
  EXPECT_EQ(sequences.Get(1).size(), 100u);
}

TEST(Table, TheFirstRowOfAKeyStaysAndTheOtherIsCounted) {
  goldbuyConfigMgr packs;
  EXPECT_EQ(packs.RepeatedRows(), 0);
  packs.Insert({1, "", 0, 7});
  EXPECT_EQ(packs.Get(1).gold, 5000);
  EXPECT_EQ(packs.RepeatedRows(), 1);

  seriesConfigMgr sequences;
  sequences.Insert({1, 1, 7});
  sequences.Insert({1, 101, 7});
  EXPECT_EQ(sequences.Get(1, 1).value, 20);
  EXPECT_EQ(sequences.RepeatedRows(), 1);
}

// A row added under an id that a row already has would be dropped without a word.
TEST(Table, NoRowRepeatsTheKeyOfAnother) {
  ForEachTable(
      [](std::string_view name, const auto& table) { EXPECT_EQ(table.RepeatedRows(), 0) << name; });
}

TEST(Table, ConstantNamesAreMatchedExactly) {
  const constvalueConfigMgr constants;
  EXPECT_EQ(constants.Get("world.RecallCost").value, 0.5f);
  EXPECT_EQ(constants.Find("World.RecallCost"), nullptr);
}

// The rules keep a named constant's row from its first read, so a value changed in the row
// afterwards, as tests change them, must still be what they read.
TEST(Tuning, ANamedConstantReadsItsRowAsItIsNowAndAMissingOneZero) {
  const Tuning::Constant fee{"World.AdventurersSellPoundageP"_tuning};
  EXPECT_EQ(fee.Float(), 0.1f);
  float& value = constvalueConfigMgr::Instance().at("World.AdventurersSellPoundageP").value;
  const float shipped = std::exchange(value, 2.5f);
  EXPECT_EQ(fee.Float(), 2.5f);
  EXPECT_EQ(fee.Int(), 2);
  value = shipped;
  EXPECT_EQ(Tuning::Constant{"World.AdventurersSellPoundage"_tuning}.Float(), 0.f);
}

// A name without its row, or a pattern that no row's name fits, is found; the table's own spelling
// ("Hote.") is the name.
TEST(Tuning, ANameOrPatternThatNoRowHasIsFound) {
  EXPECT_THAT(Tuning::WithoutARow({"Hote.RestTime", "Hotel.RestTime", "Ad.AdNpc{}Awardbox",
                                   "Ad.AdNpc{}Award", "Hotel.RestTime", "Misson.Lv-4"}),
              testing::ElementsAre("Ad.AdNpc{}Award", "Hotel.RestTime"));
}

TEST(TableTexts, FollowTheLanguageAndIgnoreAnUnknownOne) {
  const std::string& text = warningConfigMgr::Instance().Get(TextCode::LackGold).text;
  FillTableTexts(Language::English);
  EXPECT_EQ(text, "Gold is not enough!");
  EXPECT_EQ(signConfigMgr::Instance().Get(1).label7, "Broken leather*50");
  EXPECT_EQ(achievementConfigMgr::Instance().Get(3, 24).name, "Weapon Master");
  EXPECT_EQ(achievementConfigMgr::Instance().Get(3, 24).desc, "Make 2000 weapons");
  EXPECT_EQ(skinConfigMgr::Instance().Get(1).intro, "The appearance of the original resident town");

  FillTableTexts(Language::Hant);
  EXPECT_EQ(text, "金幣不足！");
  FillTableTexts(3);
  FillTableTexts(-1);
  EXPECT_EQ(text, "金幣不足！");
  FillTableTexts(Language::Hans);
  EXPECT_EQ(text, "金币不足！");
}

// The columns of a record, as its COLUMNS list names them.
template <class Record>
std::vector<std::string> ColumnNames() {
  std::vector<std::string> names;
  for (std::string_view list = Record::kColumnNames; !list.empty();) {
    const size_t comma = list.find(',');
    names.emplace_back(list.substr(0, comma));
    list = comma == std::string_view::npos ? "" : list.substr(list.find_first_not_of(", ", comma));
  }
  return names;
}

// The endings of a text's simplified and traditional Chinese variants; the English one ends in En.
// The longer ending comes first: `nameZhHans` is a variant of `name`, not of `nameZh`.
constexpr std::pair<std::string_view, std::string_view> kVariantEndings[] = {
    {"ZhHans", "ZhHant"}, {"Hans", "Hant"}, {"Ch", "Zh"}};

// A text given in three languages that never follows the language shows in one language only.
TEST(TableTexts, EveryTextGivenInThreeLanguagesFollowsTheLanguage) {
  // Texts that no screen shows.
  const std::set<std::string> unshown = {"awardinfo_cm.name", "skin.name", "skin.kind",
                                         "skin.obtain"};
  std::set<std::string> triples;
  ForEachTable([&](const char* table, auto& rows) {
    using Record = typename std::remove_cvref_t<decltype(rows)>::Record;
    const std::vector<std::string> names = ColumnNames<Record>();
    const auto has = [&](const std::string& name) { return std::ranges::count(names, name) > 0; };
    for (const std::string& name : names) {
      for (const auto& [hans, hant] : kVariantEndings) {
        if (!name.ends_with(hans)) continue;
        const std::string text = name.substr(0, name.size() - hans.size());
        if (has(text + std::string(hant)) && has(text + "En")) {
          triples.insert(std::string(table) + "." + text);
        }
        break;
      }
    }
  });
  std::set<std::string> filled;
  ForEachShownText([&](const char* table, auto&, const auto& texts) {
    for (const auto& text : texts) filled.insert(std::string(table) + "." + text.field);
  });
  std::set<std::string> expected;
  std::ranges::set_difference(triples, unshown, std::inserter(expected, expected.end()));
  EXPECT_EQ(filled, expected);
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
  for (const auto& [id, keeper] : npcinfoConfigMgr()) {
    EXPECT_EQ(Placeholders(keeper.levelFormatHans), Placeholders(keeper.levelFormatEn)) << id;
    EXPECT_EQ(Placeholders(keeper.levelFormatHant), Placeholders(keeper.levelFormatEn)) << id;
    EXPECT_EQ(Placeholders(keeper.levelFormatEn), std::vector<std::string>{"%d"}) << id;
  }

  // These two sentences have a stray field, which the log's renderer puts up with.
  eventConfigMgr events;
  events.erase(108);
  events.erase(612);
  check(events);
}

// A traditional text is written in traditional characters, unless it repeats the simplified text
// word for word, as many rows were made. Each of these characters has a traditional form of its
// own, so none of them belongs in a traditional text of its own.
TEST(TableTexts, TraditionalTextsAreConvertedOrRepeated) {
  const std::string simplifiedOnly =
      "们这来说为时会个对还没过么样话见门问间听钱铁给长东车马发该让请谁头买卖实经济险术类级线组"
      "织终结绝统续练转轮边达运进远连适选递层龙处圣坛场试炼节唤尔凯爱乐亲岁战剑护宝";
  std::vector<std::string> simplifiedCharacters;
  for (size_t at = 0; at < simplifiedOnly.size(); at += 3) {
    simplifiedCharacters.push_back(simplifiedOnly.substr(at, 3));
  }
  // One coded text was only half converted, and is kept as it was made.
  const std::set<std::pair<std::string, int>> halfConverted = {{"warning", 2051}};

  int checked = 0;
  ForEachTable([&](const char* table, auto& rows) {
    rows.ForEachRow([&](auto& row) {
      std::vector<std::string_view> names;
      for (std::string_view list = row.kColumnNames; !list.empty();) {
        const size_t comma = list.find(',');
        names.push_back(list.substr(0, comma));
        list =
            comma == std::string_view::npos ? "" : list.substr(list.find_first_not_of(", ", comma));
      }
      std::map<std::string_view, const std::string*> texts;
      int key = 0;
      size_t column = 0;
      row.VisitColumns([&](const auto&... values) {
        const auto note = [&](const auto& value) {
          using Value = std::remove_cvref_t<decltype(value)>;
          if constexpr (std::is_same_v<Value, std::string>) texts[names[column]] = &value;
          if constexpr (std::is_same_v<Value, int>) {
            if (column == 0) key = value;
          }
          ++column;
        };
        (note(values), ...);
      });
      for (const auto& [name, hant] : texts) {
        const auto ending = std::ranges::find_if(
            kVariantEndings, [&](const auto& endings) { return name.ends_with(endings.second); });
        if (ending == std::end(kVariantEndings)) continue;
        const std::string base(name.substr(0, name.size() - ending->second.size()));
        const auto hans = texts.find(base + std::string(ending->first));
        if (hans == texts.end() || *hans->second == *hant) continue;
        if (halfConverted.contains({table, key})) continue;
        ++checked;
        const bool simplified = std::ranges::any_of(
            simplifiedCharacters,
            [&](const auto& character) { return hant->find(character) != std::string::npos; });
        EXPECT_FALSE(simplified) << table << " " << key << " " << name << ": " << *hant;
      }
    });
  });
  EXPECT_GT(checked, 5000);
}

TEST(GuideTexts, EndWithAnEmptyLine) {
  EXPECT_EQ(UIYinDaoHelper::Line(TipGroup::kWelcome, 2), "您可以随意点击最下方的按键。");
  EXPECT_NE(UIYinDaoHelper::Line(TipGroup::kSkills, 1), "");
  for (auto [list, line] : {std::pair{0, 3}, {2, 1}, {12, 0}, {-1, 0}, {0, -1}}) {
    EXPECT_EQ(UIYinDaoHelper::Line(static_cast<TipGroup>(list), line), "") << list << ", " << line;
  }
}

}  // namespace

// A text the screens show is given in all three languages or in none: one left empty in a
// language shows a blank there where the others read.
TEST(TableTexts, EveryShownTextIsGivenInEveryLanguageOrInNone) {
  std::vector<std::string> halfGiven;
  ForEachShownText([&](const char* table, auto& rows, const auto& texts) {
    rows.ForEachRow([&](const auto& row) {
      for (const auto& text : texts) {
        int given = 0;
        for (const auto variant : text.variants) given += (row.*variant).empty() ? 0 : 1;
        if (given != 0 && given != Language::Count) {
          halfGiven.push_back(fmt::format("{} {}: {} | {} | {}", table, text.field,
                                          row.*text.variants[0], row.*text.variants[1],
                                          row.*text.variants[2]));
        }
      }
    });
  });
  EXPECT_THAT(halfGiven, ::testing::IsEmpty());
}
