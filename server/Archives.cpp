#include <fmt/format.h>

#include <ctime>
#include <limits>

#include "server/Handlers.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr std::int64_t kFirstDay = std::int64_t{std::numeric_limits<int>::min()} * 1000;
constexpr std::int64_t kLastDay = std::int64_t{std::numeric_limits<int>::max()} * 1000 + 365;

// A number for the date in the server's time zone. A clock past the years that the calendar holds,
// some two billion years away, is on the nearest day that it does: there the date had no year,
// and the upload failed. The number is reckoned in 64 bits, as from the year 2 million an int
// overflowed.
std::int64_t dayOf(std::int64_t time) {
  const std::time_t shown = time;
  std::tm date{};
  if (!localtime_r(&shown, &date)) return time < 0 ? kFirstDay : kLastDay;
  return std::int64_t{date.tm_year} * 1000 + date.tm_yday;
}

}  // namespace

Object uploadArchive(Call& call) {
  const auto slot = call.form.number("arciveIndex", 1, kSlotCount);
  // The game takes time 0 for an empty slot, and an empty slot must not replace a backup.
  const auto createdAt = call.form.number("ArchiveCreateTime", 1);
  call.form.text("ver");
  const std::string& data = call.form.text("ArchiveData", 2, std::string::npos);
  if (data.size() % 2 != 0 || data.find_first_not_of(kHexDigits) != std::string::npos) {
    throw Refusal{Code::BadRequest};
  }

  const auto today = dayOf(call.now);
  if (call.db.exists("SELECT 1 FROM archives WHERE user = ? AND slot = ? AND upload_day = ?",
                     call.user, slot, today)) {
    throw Refusal{Code::AlreadyUploadedToday};
  }
  call.db.run("REPLACE INTO archives VALUES(?, ?, ?, ?, ?)", call.user, slot, createdAt, today,
              data);
  return {};
}

std::size_t downloadBytes(Call& call) {
  // The names, times and flag around the saves, with room to spare.
  constexpr std::size_t kAroundTheSaves = 1 << 10;
  std::size_t bytes = kAroundTheSaves;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::int64_t row =
        call.db.number("SELECT rowid FROM archives WHERE user = ? AND slot = ?", call.user, slot);
    if (row != 0) bytes += static_cast<std::size_t>(call.db.bytesOf("archives", "data", row));
  }
  return bytes;
}

Object downloadArchives(Call& call) {
  // Another user's archives come only by a transfer, which needs the password.
  call.form.text("userCode", 0, 0);

  Object reply;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    Rows archive = call.db.query(
        "SELECT created_at, data FROM archives WHERE user = ? AND slot = ?", call.user, slot);
    const bool stored = archive.next();
    reply.add(fmt::format("ArchiveCreateTime{}", slot), stored ? archive.number(0) : 0);
    reply.add(fmt::format("ArchiveData{}", slot), stored ? archive.text(1) : "");
  }
  // 1 would make the game restore the archives without asking.
  return reply.add("ArchiveFlag1", std::int64_t{0});
}

}  // namespace server
