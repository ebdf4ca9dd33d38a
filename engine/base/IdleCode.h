#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The pages of a library's code that the process has not run for a while, taken out of its resident
// memory. Without a graphics card, Mesa compiles its shaders with LLVM, whose code (some 47 MB of
// it resident once the window's first shaders are made) runs again only when a new shader is made:
// some 200 KB of it in 6 s of the late town. Its pages stay in the system's file cache, so a shader
// made later finds them there at the cost of a fault, not a read of the disk.
//
// Only mappings that no one can write are let go, and only those of which no page is the process's
// own (a page relocated at load and made read-only after is, and would be lost): what comes back on
// a fault is then the same bytes as before.
class IdleCode {
 public:
  // The mappings of the files whose names hold `library`, as they are now. The libraries must stay
  // loaded while this lives: the places are let go by address.
  explicit IdleCode(const std::string& library);

  // Takes the pages of those mappings out of the process's resident memory; those still in use
  // come back as they are touched. Cheap where little came back: a walk of the page tables.
  void letGo() const;

  // What the mappings hold, in bytes.
  std::size_t bytes() const;

  bool empty() const { return places_.empty(); }

 private:
  struct Place {
    void* start;
    std::size_t length;
  };
  std::vector<Place> places_;
};

// The resident bytes of the mappings of files whose names hold `library`, read from
// /proc/self/smaps.
std::size_t residentOf(const std::string& library);

}  // namespace engine
