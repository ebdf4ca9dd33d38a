#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

// While it lives, the process may take only `extra` bytes of address space beyond what it holds,
// so that a test of a runaway allocation fails with bad_alloc instead of eating the machine.
class MemoryLimit {
 public:
  explicit MemoryLimit(std::size_t extra) {
    getrlimit(RLIMIT_AS, &usual_);
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit = usual_;
    limit.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + extra;
    if (usual_.rlim_cur == RLIM_INFINITY || limit.rlim_cur < usual_.rlim_cur) {
      setrlimit(RLIMIT_AS, &limit);
    }
  }
  ~MemoryLimit() { setrlimit(RLIMIT_AS, &usual_); }
  MemoryLimit(const MemoryLimit&) = delete;
  MemoryLimit& operator=(const MemoryLimit&) = delete;

 private:
  rlimit usual_{};
};
