#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/IdleCode.h"

using namespace engine;

namespace {

constexpr std::size_t kBytes = 2u << 20;

// A file of kBytes whose every byte says where it is, mapped read-only and private as a library's
// code is, and every page of it read.
struct MappedFile {
  explicit MappedFile(const std::string& name, int protection = PROT_READ) {
    path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::vector<char> bytes(kBytes);
    for (std::size_t at = 0; at < kBytes; ++at) bytes[at] = static_cast<char>(at * 7 + at / 4096);
    std::ofstream(path, std::ios::binary).write(bytes.data(), kBytes);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    start = static_cast<char*>(mmap(nullptr, kBytes, protection, MAP_PRIVATE, fileno(file), 0));
    std::fclose(file);
    touched = 0;
    for (std::size_t at = 0; at < kBytes; at += 4096) touched += start[at];
  }
  ~MappedFile() {
    munmap(start, kBytes);
    std::filesystem::remove(path);
  }
  bool asWritten() const {
    for (std::size_t at = 0; at < kBytes; ++at) {
      if (start[at] != static_cast<char>(at * 7 + at / 4096)) return false;
    }
    return true;
  }
  std::filesystem::path path;
  char* start = nullptr;
  int touched = 0;
};

}  // namespace

// A library's code that nothing runs leaves the resident memory, and what is read of it after comes
// back from the file as it was.
TEST(IdleCode, ReadOnlyPagesOfTheLibraryLeaveTheResidentMemoryAndComeBackAsTheyWere) {
  MappedFile code("idle-code-library");
  MappedFile other("idle-code-other");
  ASSERT_GE(residentOf(code.path.filename()), kBytes);
  const IdleCode idle(code.path.filename());
  EXPECT_EQ(idle.bytes(), kBytes);
  idle.letGo();
  EXPECT_EQ(residentOf(code.path.filename()), 0u);
  // Another file's pages stay.
  EXPECT_GE(residentOf(other.path.filename()), kBytes);
  EXPECT_TRUE(code.asWritten());
  EXPECT_GE(residentOf(code.path.filename()), kBytes);
}

// A page the process made its own (as the loader relocates a library's tables and then makes them
// read-only) would come back from the file without what was written: such a mapping is kept, as is
// one that may still be written.
TEST(IdleCode, MappingsThatHoldPagesOfTheProcessesOwnAreKept) {
  MappedFile relocated("idle-code-relocated", PROT_READ | PROT_WRITE);
  relocated.start[100] = 42;
  MappedFile writable("idle-code-writable", PROT_READ | PROT_WRITE);
  ASSERT_EQ(mprotect(relocated.start, kBytes, PROT_READ), 0);
  for (const MappedFile* mapped : {&relocated, &writable}) {
    const IdleCode idle(mapped->path.filename());
    EXPECT_EQ(idle.bytes(), 0u) << mapped->path;
    idle.letGo();
  }
  EXPECT_EQ(relocated.start[100], 42);
}
