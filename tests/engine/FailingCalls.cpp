// The calls are defined in the program itself, so that they stand in for the C library's in every
// caller: the engine, the C++ library's streams and SQLite alike.
#include "tests/engine/FailingCalls.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>

// The C library's headers are left out: where they define these calls inline, as fortified
// builds do, the definitions below would clash with theirs.
extern "C" ssize_t readlink(const char* path, char* target, size_t size) noexcept;

namespace failing {
namespace {

// As Linux numbers them.
constexpr int kCreate = 0100;
constexpr int kTemporary = 020200000;

struct Plan {
  std::mutex mutex;
  std::atomic<bool> armed = false;
  Call call = Call::kRead;
  Which which;
  int skip = 0;
  int count = 0;
  int error = 0;
  int failed[5] = {};
};

Plan& plan() {
  static Plan* const held = new Plan;
  return *held;
}

thread_local bool inside = false;

std::string pathOf(int descriptor) {
  char link[64];
  char target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// Whether this call fails, and then with errno set.
bool fails(Call call, const std::string& path) {
  if (inside) return false;
  Plan& held = plan();
  const std::lock_guard lock(held.mutex);
  if (!held.armed || held.call != call || !held.which(path)) {
    return false;
  }
  if (held.skip > 0) {
    --held.skip;
    return false;
  }
  if (held.count == 0) return false;
  --held.count;
  ++held.failed[static_cast<int>(call)];
  errno = held.error;
  return true;
}

bool fails(Call call, int descriptor) {
  if (inside || !plan().armed) return false;
  inside = true;
  const std::string path = pathOf(descriptor);
  inside = false;
  return fails(call, path);
}

template <typename Function>
Function* real(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

Which within(std::string folder) {
  return [folder = std::move(folder)](const std::string& path) { return path.starts_with(folder); };
}

Which exactly(std::string path) {
  return [path = std::move(path)](const std::string& other) { return other == path; };
}

void arm(Call call, Which which, int skip, int count, int error) {
  Plan& held = plan();
  const std::lock_guard lock(held.mutex);
  held.armed = true;
  held.call = call;
  held.which = std::move(which);
  held.skip = skip;
  held.count = count;
  held.error = error;
  for (int& failed : held.failed) failed = 0;
}

void disarm() {
  Plan& held = plan();
  const std::lock_guard lock(held.mutex);
  held.armed = false;
}

int failed(Call call) {
  Plan& held = plan();
  const std::lock_guard lock(held.mutex);
  return held.failed[static_cast<int>(call)];
}

}  // namespace failing

using failing::Call;
using failing::fails;
using failing::kCreate;
using failing::kTemporary;

extern "C" {

ssize_t read(int descriptor, void* buffer, size_t size) {
  static auto* const system = failing::real<ssize_t(int, void*, size_t)>("read");
  return fails(Call::kRead, descriptor) ? -1 : system(descriptor, buffer, size);
}

ssize_t pread64(int descriptor, void* buffer, size_t size, off_t offset) {
  static auto* const system = failing::real<ssize_t(int, void*, size_t, off_t)>("pread64");
  return fails(Call::kRead, descriptor) ? -1 : system(descriptor, buffer, size, offset);
}

ssize_t pread(int descriptor, void* buffer, size_t size, off_t offset) {
  return pread64(descriptor, buffer, size, offset);
}

ssize_t write(int descriptor, const void* buffer, size_t size) {
  static auto* const system = failing::real<ssize_t(int, const void*, size_t)>("write");
  return fails(Call::kWrite, descriptor) ? -1 : system(descriptor, buffer, size);
}

ssize_t pwrite64(int descriptor, const void* buffer, size_t size, off_t offset) {
  static auto* const system = failing::real<ssize_t(int, const void*, size_t, off_t)>("pwrite64");
  return fails(Call::kWrite, descriptor) ? -1 : system(descriptor, buffer, size, offset);
}

ssize_t pwrite(int descriptor, const void* buffer, size_t size, off_t offset) {
  return pwrite64(descriptor, buffer, size, offset);
}

int fsync(int descriptor) {
  static auto* const system = failing::real<int(int)>("fsync");
  return fails(Call::kSync, descriptor) ? -1 : system(descriptor);
}

int fdatasync(int descriptor) {
  static auto* const system = failing::real<int(int)>("fdatasync");
  return fails(Call::kSync, descriptor) ? -1 : system(descriptor);
}

int rename(const char* from, const char* to) noexcept {
  static auto* const system = failing::real<int(const char*, const char*)>("rename");
  return fails(Call::kRename, std::string(from)) ? -1 : system(from, to);
}

int open(const char* path, int flags, ...) {
  static auto* const system = failing::real<int(const char*, int, ...)>("open");
  mode_t mode = 0;
  if ((flags & (kCreate | kTemporary)) != 0) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  return fails(Call::kOpen, std::string(path)) ? -1 : system(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (kCreate | kTemporary)) != 0) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  return open(path, flags, mode);
}

}  // extern "C"
