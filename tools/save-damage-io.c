/* The failing disk of tools/save-damage io: loaded into the game with LD_PRELOAD, it makes one
 * kind of system call fail on the files of the data folder, as a failing disk or a full one does.
 *
 *   IO_FAULTS_FOLDER  the data folder; calls on other files are never failed
 *   IO_FAULTS_CALL    read, write, fsync, rename or open
 *   IO_FAULTS_PHASE   start, play or quit: the calls are counted from the start of that phase
 *   IO_FAULTS_FROM    the first call of the phase that fails, from 0
 *   IO_FAULTS_COUNT   how many in a row fail
 *   IO_FAULTS_ERROR   EIO or ENOSPC
 *   IO_FAULTS_LOG     where the calls counted and failed in each phase are written at the end
 *
 * The phases: the game's start until the driver writes a file whose name holds "io-phase-play",
 * then play until one whose name holds "io-phase-quit", then the quit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum { kRead, kWrite, kSync, kRename, kOpen, kCalls };
enum { kStart, kPlay, kQuit, kPhases };
static const char* const kCallNames[kCalls] = {"read", "write", "fsync", "rename", "open"};
static const char* const kPhaseNames[kPhases] = {"start", "play", "quit"};

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static char folder[4096];
static size_t folderLength;
static int call = -1;
static int phase = -1;
static long from;
static long count;
static int error = EIO;
static int current = kStart;
static long seen[kPhases][kCalls];
static long failed[kPhases][kCalls];
static __thread int inside;

static int parse(const char* value, const char* const* names, int many) {
  for (int i = 0; value && i < many; ++i) {
    if (strcmp(value, names[i]) == 0) return i;
  }
  return -1;
}

static void report(void) {
  const char* log = getenv("IO_FAULTS_LOG");
  if (!log) return;
  inside = 1;
  FILE* out = fopen(log, "w");
  if (!out) return;
  for (int p = 0; p < kPhases; ++p) {
    for (int c = 0; c < kCalls; ++c) {
      fprintf(out, "%s %s %ld %ld\n", kPhaseNames[p], kCallNames[c], seen[p][c], failed[p][c]);
    }
  }
  fclose(out);
}

__attribute__((constructor)) static void begin(void) {
  const char* within = getenv("IO_FAULTS_FOLDER");
  if (within && strlen(within) < sizeof folder) {
    strcpy(folder, within);
    folderLength = strlen(folder);
  }
  call = parse(getenv("IO_FAULTS_CALL"), kCallNames, kCalls);
  phase = parse(getenv("IO_FAULTS_PHASE"), kPhaseNames, kPhases);
  from = getenv("IO_FAULTS_FROM") ? atol(getenv("IO_FAULTS_FROM")) : 0;
  count = getenv("IO_FAULTS_COUNT") ? atol(getenv("IO_FAULTS_COUNT")) : 0;
  const char* name = getenv("IO_FAULTS_ERROR");
  error = name && strcmp(name, "ENOSPC") == 0 ? ENOSPC : EIO;
  atexit(report);
}

static int inFolder(const char* path) {
  return folderLength > 0 && path && strncmp(path, folder, folderLength) == 0 &&
         (path[folderLength] == '/' || path[folderLength] == '\0');
}

/* A file the driver writes moves the phase on. */
static void notePhase(const char* path) {
  if (!path) return;
  pthread_mutex_lock(&lock);
  if (strstr(path, "io-phase-play") && current < kPlay) current = kPlay;
  if (strstr(path, "io-phase-quit") && current < kQuit) current = kQuit;
  pthread_mutex_unlock(&lock);
}

static int fails(int kind, const char* path) {
  if (inside || !inFolder(path)) return 0;
  pthread_mutex_lock(&lock);
  const long index = seen[current][kind]++;
  const int fail = kind == call && current == phase && index >= from && index < from + count;
  if (fail) ++failed[current][kind];
  pthread_mutex_unlock(&lock);
  if (fail) errno = error;
  return fail;
}

static int failsOn(int kind, int descriptor) {
  if (inside || folderLength == 0) return 0;
  char link[64];
  char path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  inside = 1;
  const ssize_t length = readlink(link, path, sizeof path - 1);
  inside = 0;
  if (length <= 0) return 0;
  path[length] = '\0';
  return fails(kind, path);
}

#define REAL(name)                   \
  static __typeof__(&name) real = NULL; \
  if (!real) real = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

ssize_t read(int fd, void* buffer, size_t size) {
  REAL(read);
  return failsOn(kRead, fd) ? -1 : real(fd, buffer, size);
}

ssize_t pread64(int fd, void* buffer, size_t size, off_t offset) {
  REAL(pread64);
  return failsOn(kRead, fd) ? -1 : real(fd, buffer, size, offset);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
  return pread64(fd, buffer, size, offset);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  REAL(write);
  return failsOn(kWrite, fd) ? -1 : real(fd, buffer, size);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off_t offset) {
  REAL(pwrite64);
  return failsOn(kWrite, fd) ? -1 : real(fd, buffer, size, offset);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
  return pwrite64(fd, buffer, size, offset);
}

int fsync(int fd) {
  REAL(fsync);
  return failsOn(kSync, fd) ? -1 : real(fd);
}

int fdatasync(int fd) {
  REAL(fdatasync);
  return failsOn(kSync, fd) ? -1 : real(fd);
}

int rename(const char* from, const char* to) {
  REAL(rename);
  return fails(kRename, from) || fails(kRename, to) ? -1 : real(from, to);
}

static mode_t modeOf(int flags, va_list rest) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
}

int open(const char* path, int flags, ...) {
  REAL(open);
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  notePhase(path);
  return fails(kOpen, path) ? -1 : real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  return open(path, flags, mode);
}

int openat(int at, const char* path, int flags, ...) {
  REAL(openat);
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  notePhase(path);
  return fails(kOpen, path) ? -1 : real(at, path, flags, mode);
}

FILE* fopen(const char* path, const char* how) {
  REAL(fopen);
  notePhase(path);
  if (fails(kOpen, path)) return NULL;
  return real(path, how);
}

FILE* fopen64(const char* path, const char* how) {
  REAL(fopen64);
  notePhase(path);
  if (fails(kOpen, path)) return NULL;
  return real(path, how);
}
