/* The failing disk of tools/save-damage io: loaded into the game with LD_PRELOAD, it makes one
 * kind of system call fail on the files of the data folder, as a failing disk or a full one does.
 *
 *   IO_FAULTS_FOLDER  the data folder; calls on other files are never failed
 *   IO_FAULTS_CALL    read, write, fsync, rename, open, unlink or stat
 *   IO_FAULTS_PHASE   start, play or quit: the calls are counted from the start of that phase
 *   IO_FAULTS_FROM    the first call of the phase that fails, from 0
 *   IO_FAULTS_COUNT   how many in a row fail
 *   IO_FAULTS_ERROR   EIO or ENOSPC
 *   IO_FAULTS_LOG     where the calls counted and failed in each phase are written at the end
 *
 * The kinds: read is read and pread; write is write, pwrite and fwrite; fsync is fsync and
 * fdatasync; rename is rename, renameat, renameat2, link and linkat, the calls that put a name in
 * place; open is open, openat, creat and fopen; unlink is unlink, unlinkat and remove; stat is
 * stat, lstat, fstatat, access and faccessat.
 *
 * A name is in the data folder when its path leads there, or when it is named within a folder
 * descriptor that is the data folder or lies in it, however that descriptor came to be (SQLite's
 * files are opened as bare names within the folder the game holds, and the game duplicates that
 * descriptor): a descriptor is judged by what it is open on, its device and inode, not by the
 * number it has, so one closed and its number given to another folder no longer counts.
 *
 * The phases: the game's start until the driver writes a file whose name holds "io-phase-play",
 * then play until one whose name holds "io-phase-quit", then the quit. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

enum { kRead, kWrite, kSync, kRename, kOpen, kUnlink, kStat, kCalls };
enum { kStart, kPlay, kQuit, kPhases };
static const char* const kCallNames[kCalls] = {"read", "write",  "fsync", "rename",
                                               "open", "unlink", "stat"};
static const char* const kPhaseNames[kPhases] = {"start", "play", "quit"};

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
/* The folder as it was named, and where it really is, its links followed. */
static char folder[PATH_MAX];
static size_t folderLength;
static char realFolder[PATH_MAX];
static size_t realLength;
/* The folder itself, once it is known: learned at the start, or at its first open where the game
 * makes it. */
static int folderKnown;
static dev_t folderDevice;
static ino_t folderInode;
static int call = -1;
static int phase = -1;
static long from;
static long count;
static int error = EIO;
static int current = kStart;
static long seen[kPhases][kCalls];
static long failed[kPhases][kCalls];
/* Set while the shim makes calls of its own, which pass as they are. */
static __thread int inside;

#define REAL(name)                      \
  static __typeof__(&name) real = NULL; \
  if (!real) real = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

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
  pthread_mutex_lock(&lock);
  for (int p = 0; p < kPhases; ++p) {
    for (int c = 0; c < kCalls; ++c) {
      fprintf(out, "%s %s %ld %ld\n", kPhaseNames[p], kCallNames[c], seen[p][c], failed[p][c]);
    }
  }
  pthread_mutex_unlock(&lock);
  fclose(out);
}

static void learnFolder(void) {
  struct stat found;
  if (folderLength == 0 || folderKnown) return;
  const int was = inside;
  inside = 1;
  if (stat(folder, &found) == 0 && S_ISDIR(found.st_mode)) {
    char* real = realpath(folder, NULL);
    pthread_mutex_lock(&lock);
    folderDevice = found.st_dev;
    folderInode = found.st_ino;
    folderKnown = 1;
    if (real && strlen(real) < sizeof realFolder) {
      strcpy(realFolder, real);
      realLength = strlen(realFolder);
    }
    pthread_mutex_unlock(&lock);
    free(real);
  }
  inside = was;
}

__attribute__((constructor)) static void begin(void) {
  const char* within = getenv("IO_FAULTS_FOLDER");
  if (within && strlen(within) < sizeof folder) {
    strcpy(folder, within);
    folderLength = strlen(folder);
    while (folderLength > 1 && folder[folderLength - 1] == '/') folder[--folderLength] = '\0';
  }
  call = parse(getenv("IO_FAULTS_CALL"), kCallNames, kCalls);
  phase = parse(getenv("IO_FAULTS_PHASE"), kPhaseNames, kPhases);
  from = getenv("IO_FAULTS_FROM") ? atol(getenv("IO_FAULTS_FROM")) : 0;
  count = getenv("IO_FAULTS_COUNT") ? atol(getenv("IO_FAULTS_COUNT")) : 0;
  const char* name = getenv("IO_FAULTS_ERROR");
  error = name && strcmp(name, "ENOSPC") == 0 ? ENOSPC : EIO;
  learnFolder();
  atexit(report);
}

static int under(const char* path, const char* base, size_t length) {
  return length > 0 && strncmp(path, base, length) == 0 &&
         (path[length] == '/' || path[length] == '\0');
}

/* An absolute path, or one from the working folder. */
static int inFolder(const char* path) {
  if (folderLength == 0 || !path) return 0;
  if (path[0] != '/') {
    char whole[PATH_MAX];
    const int was = inside;
    inside = 1;
    const int known = getcwd(whole, sizeof whole) != NULL;
    inside = was;
    if (!known || strlen(whole) + 1 + strlen(path) >= sizeof whole) return 0;
    strcat(whole, "/");
    strcat(whole, path);
    return inFolder(whole);
  }
  learnFolder();
  return under(path, folder, folderLength) || under(path, realFolder, realLength);
}

/* What a descriptor is open on lies in the folder: the folder itself, or a file or folder whose
 * path leads there. */
static int descriptorInFolder(int descriptor) {
  if (folderLength == 0 || descriptor < 0) return 0;
  learnFolder();
  struct stat found;
  if (folderKnown && fstat(descriptor, &found) == 0 && found.st_dev == folderDevice &&
      found.st_ino == folderInode) {
    return 1;
  }
  char link[64];
  char path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const int was = inside;
  inside = 1;
  const ssize_t length = readlink(link, path, sizeof path - 1);
  inside = was;
  if (length <= 0) return 0;
  path[length] = '\0';
  return path[0] == '/' && inFolder(path);
}

/* A name as the *at calls take it: absolute, or within `at`. */
static int inFolderAt(int at, const char* name) {
  if (!name) return 0;
  if (name[0] == '/' || at == AT_FDCWD) return inFolder(name);
  if (descriptorInFolder(at)) return 1;
  char link[64];
  char path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", at);
  const int was = inside;
  inside = 1;
  const ssize_t length = readlink(link, path, sizeof path - 1);
  inside = was;
  if (length <= 0 || (size_t)length + 1 + strlen(name) >= sizeof path) return 0;
  path[length] = '\0';
  strcat(path, "/");
  strcat(path, name);
  return path[0] == '/' && inFolder(path);
}

/* A file the driver writes moves the phase on. */
static void notePhase(const char* path) {
  if (!path) return;
  pthread_mutex_lock(&lock);
  if (strstr(path, "io-phase-play") && current < kPlay) current = kPlay;
  if (strstr(path, "io-phase-quit") && current < kQuit) current = kQuit;
  pthread_mutex_unlock(&lock);
}

static int counted(int kind) {
  pthread_mutex_lock(&lock);
  const long index = seen[current][kind]++;
  const int fail = kind == call && current == phase && index >= from && index < from + count;
  if (fail) ++failed[current][kind];
  pthread_mutex_unlock(&lock);
  if (fail) errno = error;
  return fail;
}

static int fails(int kind, const char* path) {
  return !inside && inFolder(path) && counted(kind);
}

static int failsAt(int kind, int at, const char* name) {
  return !inside && inFolderAt(at, name) && counted(kind);
}

static int failsAt2(int kind, int at, const char* name, int to, const char* other) {
  return !inside && (inFolderAt(at, name) || inFolderAt(to, other)) && counted(kind);
}

static int failsOn(int kind, int descriptor) {
  return !inside && descriptorInFolder(descriptor) && counted(kind);
}

/* Reads. */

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

/* Writes. */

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

/* The library's own writes of a stream go past write(), so the stream's are failed where the
 * caller hands them over: nothing of them is written. */
size_t fwrite(const void* buffer, size_t size, size_t many, FILE* stream) {
  REAL(fwrite);
  if (!inside && size > 0 && many > 0 && failsOn(kWrite, fileno(stream))) return 0;
  return real(buffer, size, many, stream);
}

/* Syncs. */

int fsync(int fd) {
  REAL(fsync);
  return failsOn(kSync, fd) ? -1 : real(fd);
}

int fdatasync(int fd) {
  REAL(fdatasync);
  return failsOn(kSync, fd) ? -1 : real(fd);
}

/* Names put in place. */

int rename(const char* from, const char* to) {
  REAL(rename);
  return failsAt2(kRename, AT_FDCWD, from, AT_FDCWD, to) ? -1 : real(from, to);
}

int renameat(int fromAt, const char* from, int toAt, const char* to) {
  REAL(renameat);
  return failsAt2(kRename, fromAt, from, toAt, to) ? -1 : real(fromAt, from, toAt, to);
}

int renameat2(int fromAt, const char* from, int toAt, const char* to, unsigned int flags) {
  REAL(renameat2);
  return failsAt2(kRename, fromAt, from, toAt, to) ? -1 : real(fromAt, from, toAt, to, flags);
}

int link(const char* from, const char* to) {
  REAL(link);
  return failsAt2(kRename, AT_FDCWD, from, AT_FDCWD, to) ? -1 : real(from, to);
}

int linkat(int fromAt, const char* from, int toAt, const char* to, int flags) {
  REAL(linkat);
  return failsAt2(kRename, fromAt, from, toAt, to) ? -1 : real(fromAt, from, toAt, to, flags);
}

/* Opens. */

static mode_t modeOf(int flags, va_list rest) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
}

int openat(int at, const char* path, int flags, ...) {
  REAL(openat);
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  notePhase(path);
  return failsAt(kOpen, at, path) ? -1 : real(at, path, flags, mode);
}

int openat64(int at, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  return openat(at, path, flags, mode);
}

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  return openat(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  return openat(AT_FDCWD, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
  return openat(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode) {
  return openat(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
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

/* Deletes. */

int unlink(const char* path) {
  REAL(unlink);
  return fails(kUnlink, path) ? -1 : real(path);
}

int unlinkat(int at, const char* path, int flags) {
  REAL(unlinkat);
  return failsAt(kUnlink, at, path) ? -1 : real(at, path, flags);
}

int remove(const char* path) {
  REAL(remove);
  return fails(kUnlink, path) ? -1 : real(path);
}

/* Looks. */

int fstatat(int at, const char* path, struct stat* status, int flags) {
  REAL(fstatat);
  return failsAt(kStat, at, path) ? -1 : real(at, path, status, flags);
}

int fstatat64(int at, const char* path, struct stat64* status, int flags) {
  REAL(fstatat64);
  return failsAt(kStat, at, path) ? -1 : real(at, path, status, flags);
}

int stat(const char* path, struct stat* status) {
  REAL(stat);
  return fails(kStat, path) ? -1 : real(path, status);
}

int stat64(const char* path, struct stat64* status) {
  REAL(stat64);
  return fails(kStat, path) ? -1 : real(path, status);
}

int lstat(const char* path, struct stat* status) {
  REAL(lstat);
  return fails(kStat, path) ? -1 : real(path, status);
}

int lstat64(const char* path, struct stat64* status) {
  REAL(lstat64);
  return fails(kStat, path) ? -1 : real(path, status);
}

int access(const char* path, int mode) {
  REAL(access);
  return fails(kStat, path) ? -1 : real(path, mode);
}

int faccessat(int at, const char* path, int mode, int flags) {
  REAL(faccessat);
  return failsAt(kStat, at, path) ? -1 : real(at, path, mode, flags);
}
