#pragma once

#include <string_view>

#include "Classes/Config/TuningTables.h"

// Reading the design constants and the sequences. Whatever is missing reads as 0.
namespace Tuning {

// The constant's row; null when there is none. Found by a hash of the name, since the town's
// rules ask for constants by name many times a tick.
const constvalueConfig* Find(std::string_view name);

inline float Float(std::string_view name) {
  const constvalueConfig* row = Find(name);
  return row ? row->value : 0.f;
}

inline int Int(std::string_view name) {
  return static_cast<int>(Float(name));
}

// The value at an index of the sequence that a constant names.
inline float Series(std::string_view name, int index) {
  return seriesConfigMgr::Instance().Get(Int(name), index).value;
}

// The sequence that a constant names, by index.
inline const seriesConfigMgr::Group& Sequence(std::string_view name) {
  return seriesConfigMgr::Instance().Get(Int(name));
}

// The level that an amount reaches along a sequence of what each level takes: at least 1, and
// each later level whose whole share the amount still covers.
int LevelReached(std::string_view name, float amount);

}  // namespace Tuning
