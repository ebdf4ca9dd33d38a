#include "engine/storage/SetAside.h"

#include "engine/base/Log.h"

namespace engine {

std::filesystem::path asideName(const std::filesystem::path& file, const char* why) {
  std::string aside;
  int number = 1;
  do {
    aside = fmt::format("{}.{}-{}", file.string(), why, number++);
  } while (std::filesystem::exists(std::filesystem::symlink_status(aside)));
  return aside;
}

std::filesystem::path setAside(const std::filesystem::path& file, const char* reason,
                               const char* why) {
  const std::string aside = asideName(file, why).string();

  std::filesystem::rename(file, aside);
  for (const char* journal : {"-journal", "-wal", "-shm"}) {
    std::error_code notThere;
    std::filesystem::rename(file.string() + journal, aside + journal, notThere);
  }
  Log::error("{}; it is kept as {}", reason, aside);
  return aside;
}

}  // namespace engine
