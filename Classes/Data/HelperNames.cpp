/*
 * Renders the letter-and-number codes of log records as names, and converts adventurers' names to
 * ids and back. MakeItemStr picks a function by the first letter; these rely on Render, which cuts
 * off the letter, parses the number and falls back to the code itself when the lookup finds no
 * text. HeroName takes a name id and a gender out of its number and passes them to FindNameStr.
 */
#include <array>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/Helper.h"
#include "engine/base/Log.h"

namespace Helper {

namespace {

// An adventurer's given name, and the family name for the gender if the row has one.
std::string FullName(const nameConfig& row, int gender) {
  const std::string& family = gender == 0 ? row.secondPart0 : row.secondPart1;
  return family.empty() ? row.firstPart : row.firstPart + "·" + family;
}

// The text codes of item qualities and of the main regions, from number 1.
constexpr std::array kQualityTexts{2123, 2122, 2121, 2120, 2119};
constexpr std::array kRegionTexts{2124, 2125, 2126, 2127, 2128, 2129, 2156};

// Renders a code of one tag. `nameOf` gives the empty text for a number that it does not know.
template <class NameOf>
std::string Render(const std::string& code, char tag, NameOf nameOf) {
  if (!code.starts_with(tag)) return code;
  // For "i11120" the lookup gets 11120; a bare "i" gives it 0.
  const std::string name = nameOf(ToInt(std::string_view(code).substr(1)));
  return name.empty() ? code : name;
}

template <class Table>
std::string RowName(int id) {
  return Table::Instance().Get(id).name;
}

template <class Table>
std::string LowestLevelName(int id) {
  const auto& levels = Table::Instance().Get(id);
  // Without levels there is no first entry to read; the empty name makes Render return the code.
  return levels.empty() ? "" : levels.begin()->second.name;
}

template <class Codes>
std::string NumberedText(const Codes& codes, int number) {
  // Numbers start at 1 and indexes at 0: quality 1 reads text code 2123, 5 reads 2119, and 0 or 6
  // gives the empty text.
  return number >= 1 && number <= std::ssize(codes) ? TextFromCode(codes[number - 1]) : "";
}

}  // namespace

std::string ItemName(const std::string& code) {
  return Render(code, 'i', RowName<itemConfigMgr>);
}

std::string formulaName(const std::string& code) {
  return Render(code, 'f', RowName<formulaConfigMgr>);
}

std::string MaterialName(const std::string& code) {
  return Render(code, 'm', [](int id) {
    const materialConfig* material = materialConfigMgr::Instance().FindAnyType(id);
    return material ? material->name : "";
  });
}

std::string HeroName(const std::string& code) {
  return Render(code, 'h',
                [](int number) { return FindNameStr(NameIdOfCode(number), GenderOfCode(number)); });
}

std::string ClassName(const std::string& code) {
  if (!code.starts_with('c')) return code;
  std::vector<std::string> pieces;
  // "c2&h30" gives "c2" and "h30". Each half is rendered by itself, so an unknown class still
  // shows beside a known name.
  splitStr(code, "&", pieces);
  if (pieces.size() > 2) {
    engine::Log::error("!!!ERROR DataManager::ClassName");
    return code;
  }
  const std::string className = Render(pieces[0], 'c', RowName<heroConfigMgr>);
  return pieces.size() == 2 ? JoinClassAndName(className, HeroName(pieces[1])) : className;
}

std::string JoinClassAndName(const std::string& className, const std::string& name) {
  const bool spaced = TableLanguage() == Language::English && !name.empty();
  return className + (spaced ? " " : "") + name;
}

std::string QualityName(const std::string& code) {
  return Render(code, 'q', [](int quality) { return NumberedText(kQualityTexts, quality); });
}

std::string HeroQualityName(const std::string& code) {
  return Render(code, 'u', RowName<qualityConfigMgr>);
}

std::string SkillName(const std::string& code) {
  return Render(code, 's', LowestLevelName<skillConfigMgr>);
}

std::string ForceName(const std::string& code) {
  return Render(code, 'p', [](int region) {
    // Regions 1 to 7 have their own text codes. Other numbers, and a main region whose text is
    // empty, take their name from forceConfigMgr.
    const std::string mainRegion = NumberedText(kRegionTexts, region);
    return mainRegion.empty() ? forceConfigMgr::Instance().Get(region, 1).name : mainRegion;
  });
}

std::string BuildName(const std::string& code) {
  return Render(code, 'b', LowestLevelName<buildingConfigMgr>);
}

std::string MakeItemStr(const std::string& code) {
  // front() is undefined on an empty string, so an empty code gets a character that no case
  // matches. Plain numbers such as "350" also reach the default and come back as they are.
  switch (code.empty() ? '\0' : code.front()) {
    case 'i': return ItemName(code);
    case 'f': return formulaName(code);
    case 'm': return MaterialName(code);
    case 'h': return HeroName(code);
    case 'c': return ClassName(code);
    case 'q': return QualityName(code);
    case 'u': return HeroQualityName(code);
    case 's': return SkillName(code);
    case 'p': return ForceName(code);
    case 'b': return BuildName(code);
    default: return code;
  }
}

}  // namespace Helper

int Helper::FindNameId(const std::string& name, int gender) {
  for (const auto& [id, row] : spheroConfigMgr::Instance()) {
    // Ids from this table are returned negated, the form by which FindNameStr knows to look here
    // again. Gender plays no part in these names.
    if (row.name == name) return -id;
  }
  for (const auto& [id, row] : nameConfigMgr::Instance()) {
    // The prefix test spares building the full name for rows that cannot match.
    if (name.starts_with(row.firstPart) && FullName(row, gender) == name) return id;
  }
  return -1;
}

std::string Helper::FindNameStr(int nameId, int gender) {
  // Widened before the sign changes, as the lowest int has no positive counterpart.
  if (nameId < 0) return spheroConfigMgr::Instance().Get(-std::int64_t{nameId}).name;
  return FullName(nameConfigMgr::Instance().Get(nameId), gender);
}
