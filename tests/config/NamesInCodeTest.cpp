// The constants and texts that the game's code asks the tables for, read from its sources: each
// must have its row. A constant that is not there reads 0 without a word (a hiring cap of 0 stops
// all hiring), and a text code without a row shows an empty message.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Config/Tables.h"
#include "Classes/Config/TuningTables.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A source's text with the name it is reported by.
struct Source {
  std::string name;
  std::string text;
};

// Every source of the game but the rows of the tables themselves.
std::vector<Source> GameSources() {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator("Classes")) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    if (path.parent_path().filename() == "Rows") continue;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    sources.push_back({path.generic_string(), text.str()});
  }
  return sources;
}

// The names the sources give the constants table: each string literal that begins with a group
// of the table's names and a dot ("World.HallLvAdventurersMaxNum"), save file names that happen
// to begin so ("Hotel.ccbi"), and each dotted name handed straight to a lookup, whatever its group.
// A name formatted at run time keeps its "{}" ("Ad.AdNpc{}Awardbox").
struct ConstantNames {
  std::set<std::string> found;
  // "file:line: name" for each that no row has, or that no row's name fits when formatted.
  std::vector<std::string> unknown;
};

ConstantNames ScanForConstants(const std::vector<Source>& sources) {
  std::set<std::string> names, groups;
  constvalueConfigMgr::Instance().ForEachRow([&](const constvalueConfig& row) {
    names.insert(row.name);
    groups.insert(row.name.substr(0, row.name.find('.')));
  });
  const std::set<std::string> fileEndings{"ccbi", "png", "jpg", "json", "atlas", "plist",
                                          "mp3",  "ogg", "wav", "xml",  "ttf",   "txt"};
  const std::regex literal(R"re("([A-Za-z]+)\.([A-Za-z0-9{}:\-]+)")re");
  // A name handed straight to a lookup is a constant's whatever its group: a misspelt group
  // ("Adventurer.") begins no row, and would otherwise pass for some other dotted string.
  const std::regex lookup(
      R"re((?:Tuning::(?:Int|Float|Series|Sequence|LevelReached|Find)|Tuning::Constant\s+\w+|ByHallLevel)\s*[({]\s*"([A-Za-z]+)\.([A-Za-z0-9{}:\-]+)")re");
  const std::regex placeholder(R"(\{[^}]*\})");
  const auto known = [&](const std::string& name) {
    if (name.find('{') == std::string::npos) return names.contains(name);
    // Escapes the dot and lets each placeholder stand for a number or a word.
    std::string pattern = std::regex_replace(name, std::regex(R"(\.)"), R"(\.)");
    pattern = std::regex_replace(pattern, placeholder, "[A-Za-z0-9]*");
    const std::regex fits(pattern);
    return std::ranges::any_of(names, [&](const std::string& n) { return regex_match(n, fits); });
  };

  ConstantNames result;
  for (const Source& source : sources) {
    std::istringstream lines(source.text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      std::set<std::string> onLine;
      for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
        if (!groups.contains((*it)[1]) || fileEndings.contains((*it)[2])) continue;
        onLine.insert((*it)[1].str() + "." + (*it)[2].str());
      }
      for (std::sregex_iterator it(line.begin(), line.end(), lookup), end; it != end; ++it) {
        onLine.insert((*it)[1].str() + "." + (*it)[2].str());
      }
      for (const std::string& name : onLine) {
        result.found.insert(name);
        if (!known(name)) {
          result.unknown.push_back(source.name + ":" + std::to_string(number) + ": " + name);
        }
      }
    }
  }
  return result;
}

// The codes that Classes/Config/TextCode.h names, each in the texts table.
std::vector<std::string> TextCodesWithoutARow(const std::vector<Source>& sources) {
  const std::regex code(R"(^\s*(\w+) = (\d+),)");
  std::vector<std::string> missing;
  for (const Source& source : sources) {
    if (!source.name.ends_with("Config/TextCode.h")) continue;
    std::istringstream lines(source.text);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
      if (!std::regex_search(line, match, code)) continue;
      if (!warningConfigMgr::Instance().Find(std::stoi(match[2]))) {
        missing.push_back(match[1].str() + " = " + match[2].str());
      }
    }
  }
  return missing;
}

}  // namespace

TEST(NamesInCode, AMisspeltConstantOrOneThatFitsNoRowIsFound) {
  const ConstantNames names = ScanForConstants({{"Hire.cpp", R"(
    const int cap = Tuning::Int("World.HallLvAdventurerMaxNum");
    const int box = Tuning::Int(fmt::format("Ad.AdNpc{}Awardbox", visitor));
    const int gift = Tuning::Int(fmt::format("Ad.AdNpc{}Award", visitor));
    Open("Hotel.ccbi", "World.SquareTime");
    const float tired = Tuning::Float("Adventurer.FatiguePM");
    const Tuning::Constant kTop{"Wrld.TownLvMax"};
    const float cap = DataManager::ByHallLevel("Wolrd.LvGoldMaxE", hall);
  )"}});
  EXPECT_THAT(names.unknown,
              ElementsAre("Hire.cpp:2: World.HallLvAdventurerMaxNum", "Hire.cpp:4: Ad.AdNpc{}Award",
                          "Hire.cpp:6: Adventurer.FatiguePM", "Hire.cpp:7: Wrld.TownLvMax",
                          "Hire.cpp:8: Wolrd.LvGoldMaxE"));
  EXPECT_THAT(names.found, Contains("World.SquareTime"));
  EXPECT_THAT(names.found, testing::Not(Contains("Hotel.ccbi")));
}

TEST(NamesInCode, EveryConstantTheGameNamesHasItsRow) {
  const ConstantNames names = ScanForConstants(GameSources());
  EXPECT_THAT(names.unknown, IsEmpty());
  // The scan reads the code: the hiring cap and a name formatted at run time are among its finds.
  EXPECT_THAT(names.found, Contains("World.HallLvAdventurersMaxNum"));
  EXPECT_THAT(names.found, Contains("Ad.AdNpc{}Awardbox"));
}

TEST(NamesInCode, EveryTextCodeHasItsRow) {
  const std::vector<Source> sources = GameSources();
  EXPECT_THAT(TextCodesWithoutARow(sources), IsEmpty());
  EXPECT_THAT(
      TextCodesWithoutARow({{"Classes/Config/TextCode.h", "  LackGold = 2063,\n  Lost = 1,\n"}}),
      ElementsAre("Lost = 1"));
}
