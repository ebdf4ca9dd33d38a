/*
 * Hashes each value with its key and flush number, and the whole manifest into a seal, using
 * 64-bit XXH3. put() records a hash, vouchesFor() computes it again to compare, seal() runs over
 * the recorded hashes and lineSeal() over that seal. The order and width of what goes in shape the
 * result, so changing either makes earlier seals fail.
 */
#include "engine/storage/Manifest.h"

#include <xxhash.h>

namespace engine {
namespace {

// Lengths go in before the bytes, so that no split of the same bytes between key and value hashes
// alike.
void addBytes(XXH3_state_t* state, std::string_view bytes) {
  const std::uint64_t size = bytes.size();
  XXH3_64bits_update(state, &size, sizeof size);
  XXH3_64bits_update(state, bytes.data(), bytes.size());
}

void addNumber(XXH3_state_t* state, std::int64_t number) {
  XXH3_64bits_update(state, &number, sizeof number);
}

// Owns its state, so a copy would free it twice. A const Hasher can still be fed, as only the
// pointer is const.
struct Hasher {
  Hasher() : state(XXH3_createState()) { XXH3_64bits_reset(state); }
  ~Hasher() { XXH3_freeState(state); }
  Hasher(const Hasher&) = delete;
  Hasher& operator=(const Hasher&) = delete;
  std::uint64_t digest() const { return XXH3_64bits_digest(state); }
  XXH3_state_t* state;
};

}  // namespace

std::uint64_t valueHash(std::string_view key, std::string_view value, std::int64_t flush) {
  const Hasher hasher;
  addBytes(hasher.state, key);
  addBytes(hasher.state, value);
  addNumber(hasher.state, flush);
  return hasher.digest();
}

bool Manifest::vouchesFor(std::string_view key, std::string_view value) const {
  const auto found = entries.find(key);
  // The flush hashed is the recorded one; an unknown key is not vouched for.
  return found != entries.end() && found->second.hash == valueHash(key, value, found->second.flush);
}

void Manifest::put(std::string_view key, std::string_view value, std::int64_t flush) {
  const Entry entry{flush, valueHash(key, value, flush)};
  if (const auto found = entries.find(key); found != entries.end()) {
    found->second = entry;
  } else {
    entries.emplace(key, entry);
  }
}

std::uint64_t Manifest::seal() const {
  const Hasher hasher;
  addNumber(hasher.state, number);
  addNumber(hasher.state, time);
  // A seal made before towns had an identity still holds.
  if (!town.empty()) addBytes(hasher.state, town);
  // The map's key order makes the seal independent of the order of put() calls.
  for (const auto& [key, entry] : entries) {
    addBytes(hasher.state, key);
    addNumber(hasher.state, entry.flush);
    XXH3_64bits_update(hasher.state, &entry.hash, sizeof entry.hash);
  }
  return hasher.digest();
}

std::uint64_t Manifest::lineSeal() const {
  const Hasher hasher;
  // Hashing the seal in ties the line to this manifest.
  const std::uint64_t sealed = seal();
  XXH3_64bits_update(hasher.state, &sealed, sizeof sealed);
  addBytes(hasher.state, line);
  return hasher.digest();
}

}  // namespace engine
