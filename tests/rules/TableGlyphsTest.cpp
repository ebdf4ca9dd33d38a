/*
 * Gathers the distinct characters of the string columns in the configuration tables and requires
 * each to be valid text that the fonts can draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/Config/Tables.h"
#include "engine/text/Text.h"

namespace {

using Characters = std::set<std::string>;

// Takes the columns that are not strings; for a std::string the non-template overload below wins.
void Collect(Characters&, const auto& /*number*/) {}

void Collect(Characters& characters, const std::string& column) {
  for (std::string_view rest = column; !rest.empty();) {
    const std::string_view first = engine::text::firstCharacters(rest, 1);
    characters.emplace(first);
    rest.remove_prefix(first.size());
  }
}

TEST(TableGlyphs, TheFontsCanDrawEveryCharacter) {
  Characters characters;
  ForEachTable([&](const char*, auto& table) {
    table.ForEachRow([&](auto& row) {
      row.VisitColumns([&](const auto&... columns) { (Collect(characters, columns), ...); });
    });
  });
  // A nearly empty set would let the loop below pass without proving anything.
  ASSERT_GT(characters.size(), 2000u);
  ASSERT_EQ(engine::text::missingGlyphs("\U0010FFFD"), 1) << "no font draws this one";

  for (const std::string& character : characters) {
    EXPECT_EQ(engine::text::makeValid(character), character);
    EXPECT_EQ(engine::text::missingGlyphs(character), 0) << character;
  }
}

}  // namespace
