#include "Classes/Config/Tuning.h"

#include <unordered_map>

namespace Tuning {

const constvalueConfig* Find(std::string_view name) {
  // The rows stay where they are for the life of the game, and a test that changes a value
  // changes it in its row, so the row is what is remembered. Each name views its row's own.
  static std::unordered_map<std::string_view, const constvalueConfig*> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  const constvalueConfig* row = constvalueConfigMgr::Instance().Find(name);
  if (row) known.emplace(row->name, row);
  return row;
}

int LevelReached(std::string_view name, float amount) {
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
