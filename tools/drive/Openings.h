#pragma once

#include <string>
#include <vector>

namespace drive {

class Driver;

// How long a layout took to open, from the call that loads it to the end of its first frame drawn
// to the pixels: wall time, and the processor time of every thread of the process meanwhile.
struct Opening {
  std::string layout;
  double wallMs = 0;
  double processorMs = 0;
  // Where the wall time went: loading the layout and binding its screen, the frame's step, and
  // drawing and rasterising it (decoding and uploading the pictures it shows first).
  double loadMs = 0;
  double stepMs = 0;
  double paintMs = 0;
};

// Opens each layout whose name starts with `only`, or with one of several beginnings in it between
// commas, once, in the order of their names, alone on a fresh scene, as a tap would in
// the middle of play, and times its first frame through an OpenGL renderer in memory (the one the
// driver's screenshots use). Each is the first opening of that layout in this process; pictures
// that an earlier layout drew are already uploaded, as they are in play. Slowest first.
struct Openings {
  // SDL's name for the renderer that drew them.
  std::string renderer;
  std::vector<Opening> layouts;
};
//
// With `pressMs`, a layout that a button opens has its pictures handed to the decoding threads and
// then that much time pass before it opens, as while a player's finger is down on the button.
Openings timeOpenings(Driver& driver, const std::string& only, int pressMs = 0);

}  // namespace drive
