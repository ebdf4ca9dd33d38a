#pragma once

#include <functional>
#include <string>

// Makes the system calls of this test program fail as a failing disk makes them fail: from the
// Nth call of a kind on a file whose path is one of `which`, `count` calls in a row fail with
// `error`. The calls of every other file, and every call while nothing is armed, are the
// system's own.
namespace failing {

// A read is read, pread or fread.
enum class Call { kRead, kWrite, kSync, kRename, kOpen, kUnlink };
using Which = std::function<bool(const std::string& path)>;

// The files in a folder, and the folder itself; and one file or folder alone.
Which within(std::string folder);
Which exactly(std::string path);

void arm(Call call, Which which, int skip, int count, int error);
void disarm();
// How many calls of that kind failed since it was armed.
int failed(Call call);

// Disarms when it ends, whatever the test's way out.
struct Armed {
  Armed(Call call, Which which, int skip, int count, int error) {
    arm(call, std::move(which), skip, count, error);
  }
  ~Armed() { disarm(); }
  Armed(const Armed&) = delete;
  Armed& operator=(const Armed&) = delete;
};

// Runs `then` once, just before the first open of a file whose path is one of `which`: for what
// another program does to the folder at that moment. Undone when it ends.
struct BeforeOpen {
  BeforeOpen(Which which, std::function<void()> then);
  // Where the file then opened really is, its links followed; empty before.
  std::string openedAs() const;
  ~BeforeOpen();
  BeforeOpen(const BeforeOpen&) = delete;
  BeforeOpen& operator=(const BeforeOpen&) = delete;
};

}  // namespace failing
