#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <thread>

// What a hostile tester puts in the place of a file of the saves' folder.
enum class NotAFile { kLinkToOther, kLinkToNowhere, kFifo, kFolder, kDevice };

inline const char* describe(NotAFile kind) {
  switch (kind) {
    case NotAFile::kLinkToOther: return "a link to another folder's file";
    case NotAFile::kLinkToNowhere: return "a link to a file that does not exist";
    case NotAFile::kFifo: return "a FIFO";
    case NotAFile::kFolder: return "a folder";
    case NotAFile::kDevice: return "a device";
  }
  return "?";
}

inline constexpr NotAFile kEveryNotAFile[] = {NotAFile::kLinkToOther, NotAFile::kLinkToNowhere,
                                              NotAFile::kFifo, NotAFile::kFolder,
                                              NotAFile::kDevice};

// Puts `kind` in the place of `file`, whatever lay there: `other` is what a link to another
// folder's file points to, `nowhere` where a link points that nothing lies at. A device needs the
// right to make one; without it, false.
inline bool putInPlace(NotAFile kind, const std::filesystem::path& file,
                       const std::filesystem::path& other, const std::filesystem::path& nowhere) {
  std::filesystem::remove_all(file);
  switch (kind) {
    case NotAFile::kLinkToOther: std::filesystem::create_symlink(other, file); return true;
    case NotAFile::kLinkToNowhere: std::filesystem::create_symlink(nowhere, file); return true;
    case NotAFile::kFifo: return ::mkfifo(file.c_str(), 0600) == 0;
    case NotAFile::kFolder:
      std::filesystem::create_directory(file);
      std::ofstream(file / "inside") << "a file in the folder";
      return true;
    // The device of zeros: endless reads that never fail, where a file holds an end.
    case NotAFile::kDevice: return ::mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
  }
  return false;
}

// Runs `work`, and fails when it has not ended within the seconds. While it runs past them every
// FIFO in the folder is opened for both ends and written, which ends a wait on one; if even that
// does not end it, the test program ends, as a start that never ends is the fault itself.
inline void endsWithin(const std::filesystem::path& folder, std::chrono::seconds limit,
                       const std::function<void()>& work, const std::string& what) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  if (done.wait_for(limit) != std::future_status::ready) {
    ADD_FAILURE() << what << ": did not end within " << limit.count() << " s";
    for (int round = 0;
         round < 200 && done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready;
         ++round) {
      std::error_code ignored;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (!entry.is_fifo(ignored)) continue;
        const int end = ::open(entry.path().c_str(), O_RDWR | O_NONBLOCK);
        if (end < 0) continue;
        char bytes[4096] = {};
        [[maybe_unused]] const ssize_t wrote = ::write(end, bytes, sizeof bytes);
        ::close(end);
      }
    }
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      std::cerr << what << ": still waiting; the tests end here\n";
      std::_Exit(1);
    }
  }
  runner.join();
  done.get();
}

// The bytes of a file, or "(none)" when nothing lies there.
inline std::string bytesOf(const std::filesystem::path& file) {
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(file, unknown)) return "(none)";
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
