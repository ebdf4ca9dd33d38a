#include "tests/rules/HeapCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long blocks = 0;
thread_local int counting = 0;

void* take(std::size_t size) noexcept {
  if (counting > 0) ++blocks;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// The program's own new and delete, on malloc and free as the library's are, counted while a
// HeapCount lives. Every form but the aligned ones is here, so that whatever one of them takes
// another gives back to the same pair; the aligned forms keep to their own.
void* operator new(std::size_t size) {
  if (void* block = take(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* block = take(size)) return block;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return take(size);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}

HeapCount::HeapCount() : before_(blocks) {
  ++counting;
}

HeapCount::~HeapCount() {
  --counting;
}

long HeapCount::made() const {
  return blocks - before_;
}
