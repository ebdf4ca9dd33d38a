#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A set of pictures' serials in one open table that keeps its room when cleared: a frame asks one
// for each command it paints, and copies the still layer's into the frame's own, where a set of
// nodes allocated one for each serial, every frame.
class SerialSet {
 public:
  void clear() {
    if (count_ == 0 && !zero_) return;
    std::ranges::fill(slots_, kEmpty);
    count_ = 0;
    zero_ = false;
  }
  bool empty() const { return count_ == 0 && !zero_; }
  std::size_t size() const { return count_ + (zero_ ? 1 : 0); }

  bool contains(std::uint64_t serial) const {
    if (serial == kEmpty) return zero_;
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = slotOf(serial);; at = (at + 1) & mask) {
      if (slots_[at] == serial) return true;
      if (slots_[at] == kEmpty) return false;
    }
  }
  // True when the serial was not in the set.
  bool insert(std::uint64_t serial) {
    if (serial == kEmpty) return !std::exchange(zero_, true);
    // At most half full, so that a search ends soon at an empty slot.
    if (2 * (count_ + 1) > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = slotOf(serial);; at = (at + 1) & mask) {
      if (slots_[at] == serial) return false;
      if (slots_[at] == kEmpty) {
        slots_[at] = serial;
        ++count_;
        return true;
      }
    }
  }

 private:
  static constexpr std::uint64_t kEmpty = 0;
  static constexpr std::size_t kFirstSlots = 64;

  std::size_t slotOf(std::uint64_t serial) const {
    // Serials count up from one: spread by a multiply, the table's bits taken from the top.
    return static_cast<std::size_t>((serial * 0x9e3779b97f4a7c15ull) >> shift_);
  }
  void grow() {
    std::vector<std::uint64_t> old(slots_.empty() ? kFirstSlots : slots_.size() * 2, kEmpty);
    std::swap(old, slots_);
    shift_ = 64;
    for (std::size_t slots = slots_.size(); slots > 1; slots >>= 1) --shift_;
    count_ = 0;
    for (const std::uint64_t serial : old) {
      if (serial != kEmpty) insert(serial);
    }
  }

  std::vector<std::uint64_t> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;
  // Serial 0, which marks an empty slot, is kept apart.
  bool zero_ = false;
};

}  // namespace engine
