/*
 * Turns stored codes and log records into readable text, looks up town names, and parses separated
 * lists of numbers. LoadLogStr splits a record on "|", picks a template by its leading number and
 * hands both to MakeStr, which renders the other fields through MakeItemStr as it places them.
 * Nothing is stored here; the results depend on the config tables.
 */
#include "Classes/Data/Helper.h"

#include <cstdlib>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/TextTables.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/Arithmetic.h"

namespace Helper {

namespace {

// A record's code and at most seven arguments.
constexpr std::size_t kMaxFields = 8;
// Records from this code up tell of plaza events.
constexpr int kFirstEventCode = MakePlazaEventId(1, 1);

}  // namespace

std::string TextFromCode(int code) {
  return warningConfigMgr::Instance().Get(code).text;
}

// Not printf: a stored record may have fewer fields than its template asks for.
std::string MakeStr(const std::string& format, const std::vector<std::string>& fields) {
  // A code without arguments, or with more than seven, gives the empty text.
  if (fields.size() < 2 || fields.size() > kMaxFields) return {};
  std::string text;
  std::size_t nextField = 1;
  for (std::string_view rest = format; !rest.empty();) {
    if (rest.starts_with("%s")) {
      // Once the fields run out, a further "%s" leaves nothing behind; fields beyond the last "%s"
      // are dropped.
      if (nextField < fields.size()) text += MakeItemStr(fields[nextField++]);
      rest.remove_prefix(2);
    } else {
      text += rest.front();
      rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
    }
  }
  return text;
}

std::string LoadLogStr(const std::string& record) {
  std::vector<std::string> fields;
  splitStr(record, "|", fields);
  if (fields.size() < 2) return record;

  const int code = ToInt(fields.front());
  if (code >= kFirstEventCode) return MakeStr(eventConfigMgr::Instance().Get(code).text, fields);
  const logConfig* row = logConfigMgr::Instance().Find(code);
  return row ? MakeStr(row->text, fields) : record;
}

int FindNameId(const std::string& townName) {
  for (const auto& [id, row] : townnameConfigMgr::Instance()) {
    if (row.name == townName) return id;
  }
  return -1;
}

int FindNameIdInAnyLanguage(const std::string& townName) {
  if (const int current = FindNameId(townName); current != -1) return current;
  for (const auto variant :
       {&townnameConfig::nameHans, &townnameConfig::nameHant, &townnameConfig::nameEn}) {
    for (const auto& [id, row] : townnameConfigMgr::Instance()) {
      if (row.*variant == townName) return id;
    }
  }
  return -1;
}

std::string FindNameStr(int townNameId) {
  return townnameConfigMgr::Instance().Get(townNameId).name;
}

void splitStr(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
  // An empty separator would match at position 0 forever, so it leaves the text whole.
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
}

int ToInt(std::string_view text) {
  // strtoll needs a terminated string, which a view does not promise. On overflow it stops at the
  // limits of long long.
  return ClampToInt(static_cast<double>(std::strtoll(std::string(text).c_str(), nullptr, 10)));
}

std::vector<int> SplitInts(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Without this test an empty text would become one empty piece and read as the number 0.
  if (!text.empty()) splitStr(text, separator, pieces);
  std::vector<int> numbers;
  numbers.reserve(pieces.size());
  for (const std::string& piece : pieces) numbers.push_back(ToInt(piece));
  return numbers;
}

}  // namespace Helper
