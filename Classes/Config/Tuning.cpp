#include "Classes/Config/Tuning.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <unordered_map>

namespace Tuning {

namespace {

std::vector<std::string_view>& NotedNames() {
  static std::vector<std::string_view> names;
  return names;
}

// Whether a row has the name, or for a pattern, whether some row's name fits it.
bool HasRow(std::string_view name) {
  const constvalueConfigMgr& table = constvalueConfigMgr::Instance();
  if (name.find('{') == std::string_view::npos) return table.Find(name) != nullptr;
  std::string pattern;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const char c = name[at];
    if (c == '{') {
      pattern += "[A-Za-z0-9]*";
      at = name.find('}', at);
      if (at == std::string_view::npos) break;
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      pattern += c;
    } else {
      pattern += '\\';
      pattern += c;
    }
  }
  const std::regex fits(pattern);
  return std::ranges::any_of(
      table, [&](const auto& entry) { return std::regex_match(entry.second.name, fits); });
}

}  // namespace

const std::vector<std::string_view>& Named() {
  return NotedNames();
}

bool Note(std::string_view name) {
  NotedNames().push_back(name);
  return true;
}

std::vector<std::string> WithoutARow(const std::vector<std::string_view>& names) {
  std::vector<std::string> missing;
  for (const std::string_view name : names) {
    if (!HasRow(name)) missing.emplace_back(name);
  }
  std::ranges::sort(missing);
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

const constvalueConfig* Find(Name given) {
  const std::string_view name = given.view();
  // The rows stay where they are for the life of the game, and a test that changes a value
  // changes it in its row, so the row is what is remembered. Each name views its row's own.
  static std::unordered_map<std::string_view, const constvalueConfig*> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  const constvalueConfig* row = constvalueConfigMgr::Instance().Find(name);
  if (row) known.emplace(row->name, row);
  return row;
}

int LevelReached(Name name, float amount) {
  return LevelReached(Sequence(name), amount);
}

int LevelReached(const seriesConfigMgr::Group& steps, float amount) {
  int reached = 1;
  for (const auto& [level, step] : steps) {
    if (!(amount >= step.value)) break;
    amount -= step.value;
    reached = level;
  }
  return reached;
}

}  // namespace Tuning
