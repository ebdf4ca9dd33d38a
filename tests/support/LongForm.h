#pragma once

#include <cstdint>
#include <cstdlib>

// The random searches of the tests are short in ./check. BRACKENHOLT_LONG_FORM=N runs each N times
// longer, from a seed of its own, for a night's search:
//   BRACKENHOLT_LONG_FORM=500 ctest --test-dir build -R "Kill|Damage"
inline int LongForm() {
  const char* factor = std::getenv("BRACKENHOLT_LONG_FORM");
  const int parsed = factor ? std::atoi(factor) : 1;
  return parsed > 1 ? parsed : 1;
}

// The seed of a random search: the usual one in ./check, another for each long form.
inline std::uint64_t LongFormSeed(std::uint64_t usual) {
  const int factor = LongForm();
  return factor == 1 ? usual : usual * 7919 + static_cast<std::uint64_t>(factor);
}
