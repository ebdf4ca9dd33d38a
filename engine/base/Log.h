#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The program's log. Messages are fmt formats: Log::debug("gold {}", gold).
class Log {
 public:
  enum class Level {
    Debug,
    Info,
    Error,
    // A file that ships with the game is missing or malformed. The test driver fails on these.
    BadAsset,
  };
  using Observer = std::function<void(Level, std::string_view)>;

  // Debug lines are off by default and are then not even formatted. Test verbose() yourself
  // where the arguments are costly to make.
  static bool verbose() { return verbose_; }
  static void setVerbose(bool on) { verbose_ = on; }

  // A secret as the log may show it: starred but for its last four characters, and all starred
  // when it is short.
  static std::string masked(std::string_view secret) {
    constexpr std::size_t kShown = 4;
    constexpr std::size_t kFewestHidden = 8;
    const std::size_t shown = secret.size() >= kShown + kFewestHidden ? kShown : 0;
    return std::string(secret.size() - shown, '*') +
           std::string(secret.substr(secret.size() - shown));
  }

  // Lets a test see every line that is written. Pass null to stop.
  static void setObserver(Observer observer);

  template <class... Args>
  static void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (verbose_) write(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
  }
  // Written once per distinct message, however often the asset is asked for.
  template <class... Args>
  static void badAsset(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::BadAsset, format, fmt::make_format_args(args...));
  }

 private:
  static void write(Level level, fmt::string_view format, fmt::format_args args);

  static inline bool verbose_ = false;
};

}  // namespace engine
