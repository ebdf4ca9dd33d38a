// The leak checker at exit, with a library's thread block lying 16 bytes past the start of a page.
//
// GCC 12's sanitizer takes such a block for the layout of a glibc older than 2.25 and reads the
// allocator's own header before it as the block's start and size; its tracer then scans from an
// address near zero and dies of a segmentation fault ("Tracer caught signal 11") after every test
// has passed. Where a block lands follows how many allocations of its size came before, so the
// kept picture's tests met it with one change to the canvas and one length of their command line.
// The sanitizers' test preset turns that reading off (intercept_tls_get_addr=0); this program
// places a block there on purpose and ends, so the check goes red if the preset loses the option.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#ifndef __SANITIZE_ADDRESS__
#error "built only with the address sanitizer"
#endif

// A freed chunk goes straight back to the allocator, to be the next of its size handed out.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}

namespace {
constexpr std::size_t kBlockSize = 24;  // the size of the library's thread block
constexpr std::uintptr_t kMisreadOffset = 16;
constexpr int kMostTries = 8192;
void* kept[kMostTries];  // reachable from here, so not leaks

// Fills chunks of the block's size until one lies at the misread offset of a page, frees it, and
// has the library's block made in its place.
bool placeTheBlock(void* (*touch)()) {
  for (int n = 0; n < kMostTries; ++n) {
    kept[n] = std::malloc(kBlockSize);
    auto at = reinterpret_cast<std::uintptr_t>(kept[n]);
    if (at % 4096 != kMisreadOffset) continue;
    std::free(kept[n]);
    kept[n] = nullptr;
    return reinterpret_cast<std::uintptr_t>(touch()) == at;
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto touch = reinterpret_cast<void* (*)()>(dlsym(library, "touchThreadBlock"));
  if (!touch || !placeTheBlock(touch)) {
    std::fprintf(stderr, "the thread's block was not made where it was meant to lie\n");
    return 2;
  }
  std::puts("the thread's block lies 16 bytes past a page's start");
  return 0;
}
