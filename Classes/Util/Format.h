#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace Helper {

std::string FormatArguments(std::string_view format, fmt::printf_args arguments);

// Fills a printf format from the tables or the captions; "%s" takes a std::string. A format that
// does not match its arguments is logged and comes back unfilled.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatArguments(format, fmt::make_printf_args(args...));
}

}  // namespace Helper
