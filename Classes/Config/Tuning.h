#pragma once

#include <string_view>

#include "Classes/Config/TuningTables.h"

// Reading the design constants and the sequences. Whatever is missing reads as 0.
namespace Tuning {

inline float Float(std::string_view name) {
  return constvalueConfigMgr::Instance().Get(name).value;
}

inline int Int(std::string_view name) {
  return static_cast<int>(Float(name));
}

// The value at an index of the sequence that a constant names.
inline float Series(std::string_view name, int index) {
  return seriesConfigMgr::Instance().Get(Int(name), index).value;
}

}  // namespace Tuning
