#pragma once

#include <fmt/format.h>

#include <string>

// The templates of the log lines that the town and its adventurers write. Shops and halls name
// their own.
namespace LogLine {
enum : int {
  kBoughtByTown = 1,
  kTownLevelUp = 2,
  kDied = 3,
  kDelivered = 4,
  kLevelUp = 5,
  kAte = 6,
  kTookRoom = 7,
  kTooPoorForRoom = 8,
  kNoRoomFree = 9,
  kConsignedGoodsSold = 10,
  kBought = 11,
  kTownGoodsSold = 12,
  kConsigned = 14,
  kTeamReturned = 15,
  kRevivedAndGave = 24,
  kRevived = 25,
  kTeamReachedDungeon = 26,
  kResearched = 27,
  kTeamSetOut = 29,
  kJoinedTeam = 30,
  kFoundedTeam = 31,
  kBuilt = 36,
  kManufactured = 40,
  kLeftTown = 37,
  kJoinedTown = 38,
  kAdvanced = 39,
};
}  // namespace LogLine

// A log record such as "07|c2&h30|50": the line's template, then its fields.
template <class... Fields>
std::string TownLogRecord(int line, const Fields&... fields) {
  std::string record = fmt::format("{:02}", line);
  ((record += '|', record += fmt::to_string(fields)), ...);
  return record;
}
