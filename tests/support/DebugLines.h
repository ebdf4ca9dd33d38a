#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

// Every line the log is given while `heard` runs, the debug lines among them; the log is
// listened to for as long as this lives and left quiet and unheard after.
class DebugLines {
 public:
  DebugLines() {
    engine::Log::setObserver([this](auto, std::string_view line) { lines_.emplace_back(line); });
  }
  ~DebugLines() {
    engine::Log::setObserver(nullptr);
    engine::Log::setVerbose(false);
  }
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;

  template <typename Run>
  const std::vector<std::string>& heard(Run&& run) {
    lines_.clear();
    engine::Log::setVerbose(true);
    run();
    engine::Log::setVerbose(false);
    return lines_;
  }

  // Whether, of the lines that match one of `expected` or `unwanted` (whole-line regular
  // expressions), the town's own chatter left aside, just those that match `expected` were heard,
  // one to each and in that order.
  static ::testing::AssertionResult Wrote(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& expected,
                                          const std::vector<std::string>& unwanted = {}) {
    std::vector<std::regex> watched;
    for (const auto& patterns : {expected, unwanted}) {
      for (const std::string& pattern : patterns) watched.emplace_back(pattern);
    }
    std::vector<std::string> picked;
    for (const std::string& line : lines) {
      for (const std::regex& pattern : watched) {
        if (std::regex_match(line, pattern)) {
          picked.push_back(line);
          break;
        }
      }
    }
    bool same = picked.size() == expected.size();
    for (std::size_t i = 0; same && i < picked.size(); ++i) {
      same = std::regex_match(picked[i], std::regex(expected[i]));
    }
    if (same) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "wrote:";
    for (const std::string& line : picked) failure << " [" << line << "]";
    return failure;
  }

 private:
  std::vector<std::string> lines_;
};
