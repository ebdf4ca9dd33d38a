// screen-poll: reads a window's place on the screen as a grabber does, through the X server's
// shared memory, so that tools/window-cost counts the pictures a player sees rather than those the
// game says it presented. Its own work is its own process's, apart from the game's.
//
//   screen-poll count SECONDS [WINDOW]   every 4 ms for that long: the distinct pictures, the
//                                        longest time between two, and how far what moved in them
//                                        moved from one to the next
//   screen-poll map WINDOW SECONDS       takes the window off the screen for that long, puts it
//                                        back and reads every millisecond until its picture is
//                                        there again
//
// Each prints one line of name=value pairs. The pointer is hidden from the screen while it runs.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xfixes.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Pictures.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The screen's pixels at a window's place, read into memory shared with the server.
class Reader {
 public:
  Reader(Display* display, int left, int top, int width, int height)
      : display_(display), left_(left), top_(top) {
    const int screen = DefaultScreen(display);
    image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                             ZPixmap, nullptr, &segment_, width, height);
    if (!image_ || image_->bits_per_pixel != 32) {
      std::fprintf(stderr, "screen-poll: the screen is not of 32-bit pixels\n");
      std::exit(1);
    }
    segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height,
                            IPC_CREAT | 0600);
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    if (segment_.shmid < 0 || !XShmAttach(display, &segment_)) {
      std::fprintf(stderr, "screen-poll: no shared memory with the X server\n");
      std::exit(1);
    }
    XSync(display, False);
    // Gone once both sides let go, even if this process is killed.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() {
    XShmDetach(display_, &segment_);
    XDestroyImage(image_);
    shmdt(segment_.shmaddr);
  }

  screenpoll::Grab read() {
    XShmGetImage(display_, DefaultRootWindow(display_), image_, left_, top_, AllPlanes);
    return {reinterpret_cast<const std::uint8_t*>(image_->data), image_->width, image_->height,
            image_->bytes_per_line};
  }

  // A copy of the last read that the next does not overwrite.
  std::vector<std::uint8_t> keep() const {
    return {image_->data, image_->data + static_cast<std::size_t>(image_->bytes_per_line) *
                                             image_->height};
  }
  screenpoll::Grab of(const std::vector<std::uint8_t>& kept) const {
    return {kept.data(), image_->width, image_->height, image_->bytes_per_line};
  }

 private:
  Display* display_;
  int left_, top_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
};

struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

Place placeOf(Display* display, Window window) {
  Place place;
  if (!window) {
    const int screen = DefaultScreen(display);
    place.width = DisplayWidth(display, screen);
    place.height = DisplayHeight(display, screen);
    return place;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) {
    std::fprintf(stderr, "screen-poll: no window %lu\n", window);
    std::exit(1);
  }
  Window child;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.left, &place.top,
                        &child);
  place.width = attributes.width;
  place.height = attributes.height;
  return place;
}

int count(Display* display, double seconds, Window window) {
  const Place place = placeOf(display, window);
  Reader reader(display, place.left, place.top, place.width, place.height);
  screenpoll::Pictures pictures;
  const auto every = std::chrono::milliseconds(4);
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(seconds));
  std::uint64_t polls = 0;
  for (auto next = start; Clock::now() < end;) {
    pictures.add(reader.read(), secondsSince(start));
    ++polls;
    next += every;
    // Behind (the machine is busy): the next read now, not a burst to catch up.
    if (const auto now = Clock::now(); next < now) next = now;
    std::this_thread::sleep_until(next);
  }
  const double took = secondsSince(start);
  const auto& steps = pictures.steps();
  std::string counted;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    counted += (step ? "," : "") + std::to_string(steps[step]);
  }
  std::printf(
      "pictures=%llu seconds=%.3f per_second=%.2f longest_gap_ms=%.1f polls=%llu moved=%llu "
      "step_median=%d step_p90=%d steps=%s\n",
      static_cast<unsigned long long>(pictures.pictures()), took,
      static_cast<double>(pictures.pictures()) / took, pictures.longestGap() * 1e3,
      static_cast<unsigned long long>(polls), static_cast<unsigned long long>(pictures.moved()),
      pictures.stepAtShare(0.5), pictures.stepAtShare(0.9), counted.c_str());
  return 0;
}

int map(Display* display, Window window, double hidden) {
  const Place place = placeOf(display, window);
  Reader reader(display, place.left, place.top, place.width, place.height);
  reader.read();
  const std::vector<std::uint8_t> shown = reader.keep();
  XUnmapWindow(display, window);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::duration<double>(hidden));
  reader.read();
  const std::vector<std::uint8_t> off = reader.keep();
  const auto start = Clock::now();
  XMapWindow(display, window);
  XSync(display, False);
  double firstChange = -1., picture = -1., alike = 0.;
  // Its picture is back once most of it is as it was before it went: what moves in it meanwhile
  // (walkers, a clock) is a small part of it.
  while (secondsSince(start) < 3.) {
    const screenpoll::Grab now = reader.read();
    const double at = secondsSince(start);
    if (firstChange < 0. && screenpoll::shareAlike(reader.of(off), now) < 1.) firstChange = at;
    alike = screenpoll::shareAlike(reader.of(shown), now);
    if (alike >= 0.8) {
      picture = at;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The clock's own reading, as the game's frame log gives its frames' starts.
  std::printf("mapped_at=%.4f first_change_ms=%.1f picture_ms=%.1f alike=%.3f\n",
              std::chrono::duration<double>(start.time_since_epoch()).count(), firstChange < 0. ? -1. : firstChange * 1e3, picture < 0. ? -1. : picture * 1e3,
              alike);
  return picture < 0. ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!(mode == "count" && (argc == 3 || argc == 4)) && !(mode == "map" && argc == 4)) {
    std::fprintf(stderr,
                 "usage: screen-poll count SECONDS [WINDOW]\n"
                 "       screen-poll map WINDOW SECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "screen-poll: no X display with shared memory\n");
    return 1;
  }
  // Xvfb draws the pointer into the screen's pixels, so a moving pointer would read as pictures
  // the game never presented. Hidden while this runs; the game is told nothing of it.
  XFixesHideCursor(display, DefaultRootWindow(display));
  XSync(display, False);
  int result;
  if (mode == "count") {
    result = count(display, std::atof(argv[2]),
                   argc == 4 ? std::strtoul(argv[3], nullptr, 0) : Window{});
  } else {
    result = map(display, std::strtoul(argv[2], nullptr, 0), std::atof(argv[3]));
  }
  XCloseDisplay(display);
  return result;
}
