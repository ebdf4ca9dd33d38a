/*
 * Runs fmt's printf formatting and turns a format error into a log entry and the raw text.
 */
#include "Classes/Util/Format.h"

#include "engine/base/Log.h"

std::string Helper::FormatArguments(std::string_view format, fmt::printf_args arguments) {
  try {
    return fmt::vsprintf(format, arguments);
  } catch (const fmt::format_error& error) {
    engine::Log::badAsset("text \"{}\": {}", format, error.what());
    return std::string(format);
  }
}
