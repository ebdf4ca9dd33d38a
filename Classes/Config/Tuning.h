#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Classes/Config/TuningTables.h"

// Reading the design constants and the sequences. Whatever is missing reads as 0, and the game
// refuses to start while the code names a constant that the table lacks.
//
// The code names a constant as "World.SquareTime"_tuning, and a name made at run time from a
// pattern as Tuning::Format("Material.Quality{}CostE"_tuning, quality). Each such name in the
// program is noted as it starts, whether or not its line ever runs, so that a misspelt one is
// found at once by `NamesWithoutARow`, and not by the 0 that it reads.
namespace Tuning {

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
  char text[N]{};
  consteval Literal(const char (&given)[N]) {  // NOLINT(google-explicit-constructor)
    std::copy_n(given, N, text);
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// Every name and pattern the program writes with _tuning, in no particular order.
const std::vector<std::string_view>& Named();
bool Note(std::string_view name);

// Instantiated once for each name the program writes, and initialised as it starts.
template <Literal L>
struct Noted {
  static inline const bool noted = Note(L.view());
};

class Formatted;

// A constant's name, as the code writes it: only a literal with _tuning, or a Formatted, makes
// one, so that every name the code can ask for has been noted.
class Name {
 public:
  constexpr std::string_view view() const { return view_; }

 private:
  constexpr explicit Name(std::string_view view) : view_(view) {}
  template <Literal L>
  friend constexpr Name NameOf();
  friend class Formatted;
  std::string_view view_;
};

template <Literal L>
constexpr Name NameOf() {
  (void)Noted<L>::noted;
  return Name(L.view());
}

// A name made at run time from a noted pattern; it names its constant while it lives.
class Formatted {
 public:
  template <class... Arguments>
  Formatted(Name pattern, Arguments&&... arguments)
      : text_(fmt::format(fmt::runtime(pattern.view()), std::forward<Arguments>(arguments)...)) {}
  operator Name() const { return Name(text_); }  // NOLINT(google-explicit-constructor)

 private:
  std::string text_;
};

template <class... Arguments>
Formatted Format(Name pattern, Arguments&&... arguments) {
  return Formatted(pattern, std::forward<Arguments>(arguments)...);
}

// Those of the names that no row has, and the patterns that no row's name fits ("{}" standing
// for a number or a word), in order.
std::vector<std::string> WithoutARow(const std::vector<std::string_view>& names);
inline std::vector<std::string> NamesWithoutARow() {
  return WithoutARow(Named());
}

// The constant's row; null when there is none. Found by a hash of the name, since the town's
// rules ask for constants by name many times a tick.
const constvalueConfig* Find(Name name);

inline float Float(Name name) {
  const constvalueConfig* row = Find(name);
  return row ? row->value : 0.f;
}

inline int Int(Name name) {
  return static_cast<int>(Float(name));
}

// The value at an index of the sequence that a constant names.
inline float Series(Name name, int index) {
  return seriesConfigMgr::Instance().Get(Int(name), index).value;
}

// The sequence that a constant names, by index.
inline const seriesConfigMgr::Group& Sequence(Name name) {
  return seriesConfigMgr::Instance().Get(Int(name));
}

// The level that an amount reaches along a sequence of what each level takes: at least 1, and
// each later level whose whole share the amount still covers.
int LevelReached(Name name, float amount);
int LevelReached(const seriesConfigMgr::Group& steps, float amount);

// A constant that the town's rules read many times a tick, named once where they read it. Its row
// is found at the first read and kept, as rows stay where they are; each read takes the value
// from the row, so a value that a test changes is seen at once. Missing, it reads as 0 and is
// looked for again at the next read.
class Constant {
 public:
  constexpr explicit Constant(Name name) : name_(name) {}

  float Float() const {
    if (!row_) row_ = Find(name_);
    return row_ ? row_->value : 0.f;
  }
  int Int() const { return static_cast<int>(Float()); }
  float Series(int index) const { return seriesConfigMgr::Instance().Get(Int(), index).value; }
  const seriesConfigMgr::Group& Sequence() const { return seriesConfigMgr::Instance().Get(Int()); }

 private:
  Name name_;
  mutable const constvalueConfig* row_ = nullptr;
};

}  // namespace Tuning

// "World.SquareTime"_tuning names that constant.
template <Tuning::Literal L>
constexpr Tuning::Name operator""_tuning() {
  return Tuning::NameOf<L>();
}
