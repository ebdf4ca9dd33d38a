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

// As Linux numbers them; AT_FDCWD is -100.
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
  int failed[6] = {};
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

struct Hook {
  std::mutex mutex;
  std::atomic<bool> armed = false;
  Which which;
  std::function<void()> then;
  std::string openedAs;
};

Hook& hook() {
  static Hook* const held = new Hook;
  return *held;
}

// Runs the hook once, outside its lock, where the path is one it waits for; whether it ran.
bool beforeOpen(const std::string& path) {
  Hook& held = hook();
  if (inside || !held.armed) return false;
  std::function<void()> then;
  {
    const std::lock_guard lock(held.mutex);
    if (!held.armed || !held.which(path)) return false;
    held.armed = false;
    then = std::move(held.then);
  }
  inside = true;
  then();
  inside = false;
  return true;
}

// Where the file opened just after the hook ran really is.
int opened(bool ran, int descriptor) {
  if (ran && descriptor >= 0) {
    inside = true;
    std::string where = pathOf(descriptor);
    inside = false;
    const std::lock_guard lock(hook().mutex);
    hook().openedAs = std::move(where);
  }
  return descriptor;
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

BeforeOpen::BeforeOpen(Which which, std::function<void()> then) {
  Hook& held = hook();
  const std::lock_guard lock(held.mutex);
  held.which = std::move(which);
  held.then = std::move(then);
  held.openedAs.clear();
  held.armed = true;
}

std::string BeforeOpen::openedAs() const {
  const std::lock_guard lock(hook().mutex);
  return hook().openedAs;
}

BeforeOpen::~BeforeOpen() {
  Hook& held = hook();
  const std::lock_guard lock(held.mutex);
  held.armed = false;
  held.then = nullptr;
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

using failing::beforeOpen;
using failing::Call;
using failing::fails;
using failing::hook;
using failing::inside;
using failing::kCreate;
using failing::kTemporary;
using failing::opened;
using failing::pathOf;
using failing::plan;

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

// The C library's streams read through its own read, which the one above does not stand in for:
// SDL's files are read so.
size_t fread(void* buffer, size_t size, size_t count, FILE* stream) {
  static auto* const system = failing::real<size_t(void*, size_t, size_t, FILE*)>("fread");
  return fails(Call::kRead, fileno(stream)) ? 0 : system(buffer, size, count, stream);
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

// A name within a folder held open is told by the folder's path and its own name.
static std::string namedWithin(int folder, const char* path) {
  std::string named = path;
  if (!named.starts_with('/') && folder != -100 && (hook().armed || plan().armed) && !inside) {
    inside = true;
    named = pathOf(folder) + "/" + named;
    inside = false;
  }
  return named;
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  static auto* const system = failing::real<int(int, const char*, int, const char*)>("renameat");
  return fails(Call::kRename, namedWithin(fromFolder, from))
             ? -1
             : system(fromFolder, from, toFolder, to);
}

int unlink(const char* path) noexcept {
  static auto* const system = failing::real<int(const char*)>("unlink");
  return fails(Call::kUnlink, std::string(path)) ? -1 : system(path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
  static auto* const system = failing::real<int(int, const char*, int)>("unlinkat");
  return fails(Call::kUnlink, namedWithin(folder, path)) ? -1 : system(folder, path, flags);
}

// The mode that open(2) reads from its arguments only where the flags make a file.
static mode_t modeOf(int flags, va_list rest) {
  return (flags & (kCreate | kTemporary)) != 0 ? va_arg(rest, mode_t) : 0;
}

int open(const char* path, int flags, ...) {
  static auto* const system = failing::real<int(const char*, int, ...)>("open");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  const bool ran = beforeOpen(path);
  return opened(ran, fails(Call::kOpen, std::string(path)) ? -1 : system(path, flags, mode));
}

int openat(int folder, const char* path, int flags, ...) {
  static auto* const system = failing::real<int(int, const char*, int, ...)>("openat");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  const std::string named = namedWithin(folder, path);
  const bool ran = beforeOpen(named);
  return opened(ran, fails(Call::kOpen, named) ? -1 : system(folder, path, flags, mode));
}

// The same calls under their other names, which take the same arguments on this system.
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

}  // extern "C"
