#include "engine/storage/SetAside.h"

#include "engine/base/Log.h"

namespace engine {

std::filesystem::path setAside(const std::filesystem::path& file, const char* reason) {
  std::string aside;
  int number = 1;
  do {
    aside = fmt::format("{}.damaged-{}", file.string(), number++);
  } while (std::filesystem::exists(aside));

  std::filesystem::rename(file, aside);
  for (const char* journal : {"-journal", "-wal", "-shm"}) {
    std::error_code notThere;
    std::filesystem::rename(file.string() + journal, aside + journal, notThere);
  }
  Log::error("{}; it is kept as {}", reason, aside);
  return aside;
}

}  // namespace engine
