#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Whether the base record gets a check value, and has it verified.
inline constexpr bool g_bXXH32Check = true;

// The check value of a "base" text: a hash of all that comes before the town's class.
std::optional<std::uint32_t> BaseCheckValue(std::string_view baseText);

// Whether a stored "base" text was changed after it was saved. Loading and saving again mends it.
bool IsBaseRecordAltered(std::string_view baseText);
