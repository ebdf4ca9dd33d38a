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
int LevelReached(const seriesConfigMgr::Group& steps, float amount);

// A constant that the town's rules read many times a tick, named once where they read it. Its row
// is found at the first read and kept, as rows stay where they are; each read takes the value
// from the row, so a value that a test changes is seen at once. Missing, it reads as 0 and is
// looked for again at the next read.
class Constant {
 public:
  constexpr explicit Constant(std::string_view name) : name_(name) {}

  float Float() const {
    if (!row_) row_ = Find(name_);
    return row_ ? row_->value : 0.f;
  }
  int Int() const { return static_cast<int>(Float()); }
  float Series(int index) const { return seriesConfigMgr::Instance().Get(Int(), index).value; }
  const seriesConfigMgr::Group& Sequence() const { return seriesConfigMgr::Instance().Get(Int()); }

 private:
  std::string_view name_;
  mutable const constvalueConfig* row_ = nullptr;
};

}  // namespace Tuning
