#include <gmock/gmock.h>
#include <unistd.h>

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

// A link to nothing yet: SQLite made the file it named, in whatever folder, before the open was
// refused. Relative and absolute, to a file beside and to one in a folder of its own.
TEST(DatabaseTest, ALinkToNothingIsRefusedAndNothingIsMadeWhereItPoints) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "elsewhere");
  const std::filesystem::path targets[] = {"beside.db", folder / "elsewhere" / "far.db"};
  for (const std::filesystem::path& target : targets) {
    SCOPED_TRACE(target.string());
    std::filesystem::remove(folder / "server.db");
    std::filesystem::create_symlink(target, folder / "server.db");
    try {
      const Database opened(folder / "server.db");
      ADD_FAILURE() << "the link was opened";
    } catch (const std::runtime_error& refused) {
      EXPECT_THAT(refused.what(), testing::HasSubstr("not a regular file of its own"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / target));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "server.db"));
  }
}

// A folder that is a link, or lies under one, is the player's own arrangement (saves kept on
// another disk): the file within it is the folder's own, opened and written where the folder
// really is. Only a link in the file's place is refused.
TEST(DatabaseTest, AFileInAFolderReachedThroughALinkOpensWhereTheFolderIs) {
  const TempFolder folder;
  std::filesystem::create_directories(folder / "disk" / "saves");
  std::filesystem::create_directory_symlink(folder / "disk" / "saves", folder / "saves");
  std::filesystem::create_directory_symlink(folder / "disk", folder / "linked-parent");
  const std::filesystem::path places[] = {folder / "saves" / "server.db",
                                          folder / "linked-parent" / "saves" / "server.db"};
  for (const std::filesystem::path& place : places) {
    SCOPED_TRACE(place.string());
    {
      Database opened(place);
      opened.run("CREATE TABLE IF NOT EXISTS kept(n INTEGER)");
      opened.run("INSERT INTO kept VALUES (7)");
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "disk" / "saves" / "server.db"));
    Database again(place);
    EXPECT_TRUE(again.exists("SELECT 1 FROM kept WHERE n = 7"));
  }
}

// A file its player may not write (left by another account, or made read-only): SQLite opens it
// read-only without a word, and every write of the server failed while the game played on, its
// accounts and orders unsaved. The open refuses it, as the store of the saves refuses one. Run as
// root, the child gives up root first, since root writes any file.
TEST(DatabaseTest, AFileThatCannotBeWrittenIsRefusedAtTheOpen) {
  const TempFolder folder;
  { const Database made(folder / "server.db"); }
  std::filesystem::permissions(folder / "server.db", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        try {
          const Database opened(folder / "server.db");
          std::_Exit(1);
        } catch (const std::runtime_error& refused) {
          std::_Exit(
              std::string(refused.what()).find("cannot be written") != std::string::npos ? 0 : 3);
        }
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace server
