#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// What a flush says of the values it leaves: for each key, the flush that last wrote it and a
// hash of key, value and that flush's number. A value that a failing disk changed, one that
// turned up under another key or another slot's key, and one left over from an older flush, all
// fail their hash. The seal hashes the whole manifest with the flush's own number and time, so a
// manifest that lost or gained a line fails too.
struct Manifest {
  struct Entry {
    std::int64_t flush = 0;
    std::uint64_t hash = 0;
    bool operator==(const Entry&) const = default;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  // The number of the flush that wrote it; the first flush is 1, and 0 is a store without one.
  std::int64_t number = 0;
  // Its time, in seconds since 1970 on the game's clock.
  std::int64_t time = 0;
  // The identity of the town whose flush it is, made when the town was founded; empty in a store
  // sealed before towns had one.
  std::string town;
  // The play that the flush belongs to: each start's flushes have an id of their own, after the
  // ids of the starts they go on from, each with the number of the flush it went on from
  // ("id@number id@number ..."). Two plays of one town apart from each other, as of a folder
  // copied and both copies played, are so told from an older flush of the same play. Empty in a
  // file sealed before there were lines, or where its check fails; outside the seal, so that
  // builds before it still trust the file.
  std::string line;
  Entries entries;

  bool empty() const { return number == 0; }
  // Whether the value is the one the flush wrote under the key.
  bool vouchesFor(std::string_view key, std::string_view value) const;
  void put(std::string_view key, std::string_view value, std::int64_t flush);
  std::uint64_t seal() const;
  // The check of the line, over the seal.
  std::uint64_t lineSeal() const;
};

std::uint64_t valueHash(std::string_view key, std::string_view value, std::int64_t flush);

}  // namespace engine
