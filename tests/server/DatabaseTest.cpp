#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "server/Database.h"
#include "tests/support/TempFolder.h"

namespace server {
namespace {

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A link in the database's place, whether it was there when the folder was looked at or came
// between the look and the open: SQLite would follow it to another folder's database and write
// there, so the open refuses it and the file it points to keeps its bytes.
TEST(DatabaseTest, ALinkInTheFilesPlaceIsRefusedAndWhatItPointsToKeptAsItIs) {
  const TempFolder folder;
  { const Database other(folder / "other.db"); }
  const std::string before = bytesOf(folder / "other.db");
  std::filesystem::create_symlink(folder / "other.db", folder / "server.db");
  EXPECT_THROW(Database{folder / "server.db"}, std::runtime_error);
  EXPECT_EQ(bytesOf(folder / "other.db"), before);
}

}  // namespace
}  // namespace server
