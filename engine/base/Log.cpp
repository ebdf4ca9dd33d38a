/*
 * Formats each message once, then under one lock passes the line to a logger on standard error and
 * to the observer, if there is one. The lock, logger, observer and the bad-asset lines already
 * seen share one state, made at first use.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <set>
#include <string>

#include "engine/base/Forever.h"

namespace engine {
namespace {

struct LogState {
  LogState() {
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%T.%e %^%l%$ %v");
  }

  // Recursive because write() calls the observer with the lock held, and the observer may itself
  // log.
  std::recursive_mutex mutex;
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  Log::Observer observer;
  std::set<std::string> reportedAssets;
};

spdlog::level::level_enum severity(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return spdlog::level::debug;
    case Log::Level::Info: return spdlog::level::info;
    default: return spdlog::level::err;
  }
}

}  // namespace

void Log::setObserver(Observer observer) {
  auto& state = forever<LogState>();
  const std::lock_guard lock(state.mutex);
  state.observer = std::move(observer);
  // A new observer is told of bad assets that were already reported before it came.
  state.reportedAssets.clear();
}

void Log::write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  auto& state = forever<LogState>();
  const std::lock_guard lock(state.mutex);
  // A repeated line reaches neither the logger nor the observer.
  if (level == Level::BadAsset && !state.reportedAssets.insert(line).second) return;
  state.logger.log(severity(level), spdlog::string_view_t(line));
  if (state.observer) state.observer(level, line);
}

}  // namespace engine
