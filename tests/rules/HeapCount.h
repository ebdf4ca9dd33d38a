#pragma once

// Counts the blocks that `new` hands out on this thread while it lives, for the rules that a
// battle runs many times a tick and should run without the heap.
class HeapCount {
 public:
  HeapCount();
  ~HeapCount();
  HeapCount(const HeapCount&) = delete;
  HeapCount& operator=(const HeapCount&) = delete;

  long made() const;

 private:
  long before_;
};
