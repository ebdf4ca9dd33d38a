/*
 * Finds a library's mappings in /proc/self/smaps and drops their pages from resident memory with
 * madvise. The constructor parses the listing once and keeps the address ranges that pass its
 * tests; letGo() and bytes() work from those ranges without reading it again. residentOf() parses
 * afresh at each call and counts every mapping whose path matches, writable ones included.
 */
#include "engine/base/IdleCode.h"

#include <sys/mman.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

struct Mapping {
  void* start = nullptr;
  void* end = nullptr;
  std::string permissions, path;
  std::size_t resident = 0, anonymous = 0;
};

// Each mapping of /proc/self/smaps with its resident and anonymous kilobytes.
std::vector<Mapping> mappings() {
  std::vector<Mapping> found;
  std::ifstream smaps("/proc/self/smaps");
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) continue;
    // Field lines start with a word such as "Rss:", while a mapping's address range has no colon
    // at its end.
    if (first.back() != ':') {
      // A mapping's first line: its range, permissions, offset, device, inode and path.
      Mapping mapping;
      if (std::sscanf(first.c_str(), "%p-%p", &mapping.start, &mapping.end) != 2) continue;
      std::string offset, device, inode;
      words >> mapping.permissions >> offset >> device >> inode;
      // The rest of the line, not one word, as a path may hold spaces. It stays empty for a
      // mapping without a name.
      std::getline(words >> std::ws, mapping.path);
      found.push_back(std::move(mapping));
      continue;
    }
    // A field belongs to the mapping read last, so one before any mapping has nowhere to go.
    if (found.empty()) continue;
    std::size_t kilobytes = 0;
    words >> kilobytes;
    if (first == "Rss:") found.back().resident = kilobytes << 10;
    if (first == "Anonymous:") found.back().anonymous = kilobytes << 10;
  }
  return found;
}

}  // namespace

IdleCode::IdleCode(const std::string& library) {
  for (const Mapping& mapping : mappings()) {
    if (mapping.path.find(library) == std::string::npos) continue;
    // Readable, never writable, private: a library's code and constants, not its guard pages.
    const std::string& allowed = mapping.permissions;
    // "r-xp" and "r--p" pass; "rw-p", "---p" and the shared "r--s" do not.
    if (allowed.size() < 4 || allowed[0] != 'r' || allowed[1] == 'w' || allowed[3] != 'p') continue;
    if (mapping.anonymous != 0) continue;
    const auto length = static_cast<char*>(mapping.end) - static_cast<char*>(mapping.start);
    places_.push_back({mapping.start, static_cast<std::size_t>(length)});
  }
}

void IdleCode::letGo() const {
  // The addresses stay mapped, so the library can still run: a touched page is faulted in from its
  // file again.
  for (const Place& place : places_) madvise(place.start, place.length, MADV_DONTNEED);
}

std::size_t IdleCode::bytes() const {
  std::size_t total = 0;
  for (const Place& place : places_) total += place.length;
  return total;
}

std::size_t residentOf(const std::string& library) {
  std::size_t total = 0;
  for (const Mapping& mapping : mappings()) {
    if (mapping.path.find(library) != std::string::npos) total += mapping.resident;
  }
  return total;
}

}  // namespace engine
