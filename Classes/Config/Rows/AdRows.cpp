/*
 * Holds the ad rows as constant data and files them under two keys, kind and then index, since
 * indexes 1 to 10 occur under both kinds.
 */
#include "Classes/Config/ReserveTables.h"
#include "Classes/Config/Row.h"

namespace {

// kind, index, boxId, cooldown, maxCooldown
// clang-format off
constexpr Row<adConfig> kRows[] = {
  {1, 1, 990001, 10800, 43200},
  {1, 2, 990002, 10800, 43200},
  {1, 3, 990003, 10800, 43200},
  {1, 4, 990004, 10800, 43200},
  {1, 5, 990005, 10800, 43200},
  {1, 6, 990006, 10800, 43200},
  {1, 7, 990007, 10800, 43200},
  {1, 8, 990008, 10800, 43200},
  {1, 9, 990009, 10800, 43200},
  {1, 10, 990010, 10800, 43200},
  {2, 1, 980001, 1800, 7200},
  {2, 2, 980002, 1800, 7200},
  {2, 3, 980003, 1800, 7200},
  {2, 4, 980004, 1800, 7200},
  {2, 5, 980005, 1800, 7200},
  {2, 6, 980006, 1800, 7200},
  {2, 7, 980007, 1800, 7200},
  {2, 8, 980008, 1800, 7200},
  {2, 9, 980009, 1800, 7200},
  {2, 10, 980010, 1800, 7200},
};
// clang-format on

}  // namespace

adConfigMgr::adConfigMgr() {
  for (const auto& cells : kRows) {
    // The record is built first because both keys are read from its named fields; a constant row
    // holds only unnamed cells.
    const auto row = MakeRecord<adConfig>(cells);
    (*this)[row.kind].emplace(row.index, row);
  }
}
