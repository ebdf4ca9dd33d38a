// screen-poll: reads a window's place on the screen as a grabber does, through the X server's
// shared memory, so that tools/window-cost counts the pictures a player sees rather than those the
// game says it presented. Its own work is its own process's, apart from the game's.
//
//   screen-poll count SECONDS [WINDOW] [--trace DIR | --trace-pictures DIR]
//                                        every 4 ms for that long: the distinct pictures, the
//                                        longest time between two, and how far what moved in them
//                                        moved from one to the next; with --trace, each square
//                                        that stepped past 2 pixels is listed in DIR/far-steps.txt,
//                                        and with --trace-pictures pairs of the pictures with such
//                                        steps are kept there too (far-N-before.ppm, far-N.ppm:
//                                        the Nth such picture)
//   screen-poll map WINDOW SECONDS       takes the window off the screen for that long, puts it
//                                        back and reads every millisecond until its picture is
//                                        there again
//   screen-poll launch NAME SECONDS      says "ready", waits that long for a window of that name
//                                        to be mapped, and reads every millisecond from the map
//                                        until half of it differs from the screen before it came:
//                                        how long a launched game's window stood without a picture
//   screen-poll click WINDOW X Y SECONDS says "ready", waits that long for a button of the mouse
//                                        to go down (the X server's own raw event), and reads the
//                                        64 pixels square about X, Y in the window every
//                                        millisecond until it answers: how long a click waited
//                                        for its picture; and reads the whole window from the
//                                        press on for 2.2 s, keeping each new picture: the first
//                                        after the press, the first in which half of the window
//                                        differs from before the click, and the first that shows
//                                        the screen the click opened whole, the same screen as a
//                                        tenth of a second on and, pixel for pixel, nearly the
//                                        screen a second on (each judge's first too), with the
//                                        longest the screen stood still before that; and when the
//                                        button came up, all from the press
//
// Each prints one line of name=value pairs. The pointer is hidden from the screen while it runs.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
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
    return {image_->data,
            image_->data + static_cast<std::size_t>(image_->bytes_per_line) * image_->height};
  }
  int width() const { return image_->width; }
  int height() const { return image_->height; }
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

// A read of the screen as a binary PPM, to look at.
void writePicture(const std::string& path, const screenpoll::Grab& grab) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", grab.width, grab.height);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(grab.width) * 3);
  for (int y = 0; y < grab.height; ++y) {
    const std::uint8_t* in = grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride;
    for (int x = 0; x < grab.width; ++x) {
      row[x * 3] = in[x * 4 + 2];
      row[x * 3 + 1] = in[x * 4 + 1];
      row[x * 3 + 2] = in[x * 4];
    }
    std::fwrite(row.data(), 1, row.size(), file);
  }
  std::fclose(file);
}

// The far steps, with the clock's own reading at the start, as the game's frame log gives its
// frames' starts: a line each of the picture before's first and last reads, this one's, the
// square's place and where it came from.
void writeFarSteps(const std::string& trace, Clock::time_point start,
                   const screenpoll::Pictures& pictures) {
  std::FILE* file = std::fopen((trace + "/far-steps.txt").c_str(), "w");
  if (!file) return;
  std::fprintf(file, "# started_at=%.4f; shown polled at left top dx dy kind\n",
               std::chrono::duration<double>(start.time_since_epoch()).count());
  for (const screenpoll::FarStep& far : pictures.farSteps()) {
    const char* kind = far.kind == screenpoll::FarKind::kCut     ? "cut"
                       : far.kind == screenpoll::FarKind::kAlone ? "alone"
                       : far.kind == screenpoll::FarKind::kFast  ? "fast"
                       : far.kind == screenpoll::FarKind::kStart ? "start"
                                                                 : "jump";
    std::fprintf(file, "%.4f %.4f %.4f %d %d %d %d %s\n", far.shown, far.polled, far.at, far.left,
                 far.top, far.move.dx, far.move.dy, kind);
  }
  std::fclose(file);
}

int count(Display* display, double seconds, Window window, const std::string& trace,
          bool tracePictures) {
  const Place place = placeOf(display, window);
  Reader reader(display, place.left, place.top, place.width, place.height);
  screenpoll::Pictures pictures;
  pictures.keepFarSteps(!trace.empty());
  // The picture before the one just read, kept to be written out with it.
  std::vector<std::uint8_t> before;
  // Pairs kept: the first 16 pictures with far steps, then every eighth, 64 at the most.
  int kept = 0, farPictures = 0;
  constexpr int kKeptPairs = 64;
  const auto every = std::chrono::milliseconds(4);
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::uint64_t polls = 0;
  for (auto next = start; Clock::now() < end;) {
    const screenpoll::Grab grab = reader.read();
    const std::size_t far = pictures.farSteps().size();
    const bool shown = pictures.add(grab, secondsSince(start));
    if (tracePictures && (shown || before.empty())) {
      if (shown && pictures.farSteps().size() > far && !before.empty() &&
          (farPictures < 16 || farPictures % 8 == 0) && kept < kKeptPairs) {
        const std::string name = trace + "/far-" + std::to_string(farPictures);
        ++kept;
        writePicture(name + "-before.ppm", reader.of(before));
        writePicture(name + ".ppm", grab);
      }
      before = reader.keep();
    }
    if (shown && pictures.farSteps().size() > far) ++farPictures;
    ++polls;
    next += every;
    // Behind (the machine is busy): the next read now, not a burst to catch up.
    if (const auto now = Clock::now(); next < now) next = now;
    std::this_thread::sleep_until(next);
  }
  const double took = secondsSince(start);
  if (!trace.empty()) writeFarSteps(trace, start, pictures);
  const auto& steps = pictures.steps();
  std::string counted;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    counted += (step ? "," : "") + std::to_string(steps[step]);
  }
  std::printf(
      "pictures=%llu seconds=%.3f per_second=%.2f longest_gap_ms=%.1f polls=%llu moved=%llu "
      "step_median=%d step_p90=%d steps=%s alone=%llu fast=%llu starts=%llu jumps=%llu "
      "cuts=%llu\n",
      static_cast<unsigned long long>(pictures.pictures()), took,
      static_cast<double>(pictures.pictures()) / took, pictures.longestGap() * 1e3,
      static_cast<unsigned long long>(polls), static_cast<unsigned long long>(pictures.moved()),
      pictures.stepAtShare(0.5), pictures.stepAtShare(0.9), counted.c_str(),
      static_cast<unsigned long long>(pictures.alone()),
      static_cast<unsigned long long>(pictures.fastSteps()),
      static_cast<unsigned long long>(pictures.starts()),
      static_cast<unsigned long long>(pictures.jumps()),
      static_cast<unsigned long long>(pictures.cuts()));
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
              std::chrono::duration<double>(start.time_since_epoch()).count(),
              firstChange < 0. ? -1. : firstChange * 1e3, picture < 0. ? -1. : picture * 1e3,
              alike);
  return picture < 0. ? 1 : 0;
}

// The clock's own reading, as the game's frame log gives its frames' starts.
double monotonic(Clock::time_point at) {
  return std::chrono::duration<double>(at.time_since_epoch()).count();
}

// Waits up to `ms` for the X server to say something.
void waitForServer(Display* display, int ms) {
  pollfd readable{ConnectionNumber(display), POLLIN, 0};
  if (!XPending(display)) poll(&readable, 1, ms);
}

int launch(Display* display, const std::string& name, double seconds) {
  const Place screen = placeOf(display, Window{});
  Reader whole(display, 0, 0, screen.width, screen.height);
  whole.read();
  const std::vector<std::uint8_t> before = whole.keep();
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(seconds));
  Window window{};
  Clock::time_point mapped;
  while (!window && Clock::now() < deadline) {
    waitForServer(display, 1);
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || window) continue;
      const auto at = Clock::now();
      char* title = nullptr;
      if (XFetchName(display, event.xmap.window, &title) && title && name == title) {
        window = event.xmap.window;
        mapped = at;
      }
      if (title) XFree(title);
    }
  }
  if (!window) {
    std::printf("mapped_at=-1 first_change_ms=-1 picture_ms=-1 share=0\n");
    return 1;
  }
  const Place place = placeOf(display, window);
  const screenpoll::Grab under =
      screenpoll::partOf(whole.of(before), place.left, place.top, place.width, place.height);
  Reader reader(display, place.left, place.top, place.width, place.height);
  double firstChange = -1., picture = -1., share = 0.;
  // The first picture is there once half of the window differs from what lay under it: the
  // splash's own dark corners may well be as black as the screen beneath.
  while (secondsSince(mapped) < 3.) {
    const screenpoll::Grab now = reader.read();
    const double at = secondsSince(mapped);
    share = screenpoll::shareChanged(under, now, 0);
    if (firstChange < 0. && share > 0.) firstChange = at;
    if (share >= 0.5) {
      picture = at;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::printf("mapped_at=%.4f first_change_ms=%.1f picture_ms=%.1f share=%.3f\n", monotonic(mapped),
              firstChange < 0. ? -1. : firstChange * 1e3, picture < 0. ? -1. : picture * 1e3,
              share);
  return picture < 0. ? 1 : 0;
}

int click(Display* display, Window window, int x, int y, double seconds) {
  int opcode = 0, firstEvent = 0, firstError = 0, major = 2, minor = 2;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) ||
      XIQueryVersion(display, &major, &minor) != Success) {
    std::fprintf(stderr, "screen-poll: the X server has no XInput 2\n");
    return 1;
  }
  // The square about the click, within the window.
  constexpr int kSide = 64;
  const Place place = placeOf(display, window);
  const int left = std::clamp(x - kSide / 2, 0, std::max(place.width - kSide, 0));
  const int top = std::clamp(y - kSide / 2, 0, std::max(place.height - kSide, 0));
  Reader reader(display, place.left + left, place.top + top, std::min(kSide, place.width),
                std::min(kSide, place.height));
  // The whole window as it was before, for the screen that the click opens.
  Reader whole(display, place.left, place.top, place.width, place.height);
  whole.read();
  const std::vector<std::uint8_t> before = whole.keep();
  // Raw events come to whoever asks on the root, whoever else has the button's events.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(seconds));
  reader.read();
  std::vector<std::uint8_t> last = reader.keep();
  Clock::time_point pressed{};
  unsigned long serverTime = 0, releaseTime = 0;
  bool released = false;
  // The raw events of the button, going down and then coming up: a hand lets go some tens of ms
  // after it pressed, and the screen a tap opens can come only then.
  const auto readButton = [&] {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      XGenericEventCookie& cookie = event.xcookie;
      if (cookie.type != GenericEvent || cookie.extension != opcode) continue;
      const auto at = Clock::now();
      if (XGetEventData(display, &cookie)) {
        if (cookie.evtype == XI_RawButtonPress && pressed == Clock::time_point{}) {
          pressed = at;
          serverTime = static_cast<const XIRawEvent*>(cookie.data)->time;
        } else if (cookie.evtype == XI_RawButtonRelease && pressed != Clock::time_point{} &&
                   !released) {
          // By the server's own clock: this loop reads the events only between reads of the
          // window, some milliseconds apart.
          released = true;
          releaseTime = static_cast<const XIRawEvent*>(cookie.data)->time;
        }
        XFreeEventData(display, &cookie);
      }
    }
  };
  while (pressed == Clock::time_point{} && Clock::now() < deadline) {
    waitForServer(display, 1);
    readButton();
    // What the square showed just before the press.
    if (pressed == Clock::time_point{}) {
      reader.read();
      last = reader.keep();
    }
  }
  if (pressed == Clock::time_point{}) {
    std::printf("pressed_at=-1 answer_ms=-1 share=0 screen_ms=-1\n");
    return 1;
  }
  // A spark at the finger or a button pressed down changes a sixteenth of the square by far
  // more than the title's pulse or the logo's drift changes it in a tenth of a second.
  constexpr double kAnswered = 1. / 16;
  constexpr int kLevels = 48;
  // The whole window is read from the press on, each picture unlike the one before kept (a
  // quarter the size each way), until the screen has long settled; its first whole picture is then
  // looked for among those kept. For a strict grabber's judge besides, each picture of the first
  // kStrictKept seconds is kept whole too, to be held against the screen a second after the press
  // pixel for pixel.
  const screenpoll::Strict strict;
  constexpr double kStrictKept = 0.7;
  const double kSettled = strict.still;
  constexpr int kShrunk = 4;
  std::vector<std::vector<std::uint8_t>> kept;
  std::vector<std::uint8_t> settled, moving;
  std::vector<std::vector<std::uint8_t>> shown{screenpoll::shrunk(whole.of(before), kShrunk)};
  std::vector<double> shownAt{0.};
  const int shrunkWidth = place.width / kShrunk, shrunkHeight = place.height / kShrunk;
  const auto grabOf = [&](const std::vector<std::uint8_t>& pixels) {
    return screenpoll::Grab{pixels.data(), shrunkWidth, shrunkHeight, shrunkWidth * 4};
  };
  std::vector<std::uint8_t> previous = before;
  double answer = -1., share = 0.;
  while (secondsSince(pressed) < kSettled) {
    const screenpoll::Grab now = whole.read();
    const double at = secondsSince(pressed);
    if (answer < 0.) {
      share = screenpoll::shareChanged(
          reader.of(last), screenpoll::partOf(now, left, top, reader.width(), reader.height()),
          kLevels);
      if (share >= kAnswered) answer = at;
    }
    if (std::memcmp(now.pixels, previous.data(), previous.size()) != 0) {
      previous = whole.keep();
      shown.push_back(screenpoll::shrunk(now, kShrunk));
      shownAt.push_back(at);
      if (at < kStrictKept) kept.push_back(previous);
      // A new picture after the settled one marks what moved in it.
      if (!settled.empty()) screenpoll::markMoving(whole.of(settled), now, moving);
    }
    if (at >= strict.settled && settled.empty()) settled = whole.keep();
    if (!released) readButton();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The screen as it settled, last.
  shown.push_back(screenpoll::shrunk(whole.read(), kShrunk));
  shownAt.push_back(secondsSince(pressed));
  std::vector<screenpoll::Grab> grabs;
  for (const auto& pixels : shown) grabs.push_back(grabOf(pixels));
  // The first picture after the press; the first in which half of the window differs from before
  // the click; the first of the screen whole; and the longest that the screen stood still from the
  // press to that picture.
  const double next = shown.size() > 2 ? shownAt[1] : -1.;
  double screen = -1.;
  for (std::size_t at = 1; at < shown.size() && screen < 0.; ++at) {
    if (screenpoll::shareChanged(grabs[0], grabs[at], kLevels) >= 0.5) screen = shownAt[at];
  }
  // Whole by both judges: from the first picture whole by the strict one on (the kept pictures
  // are the first of those shown after the one before the click), the first whole by the other.
  const std::optional<std::size_t> near = screenpoll::firstWhole(grabs, shownAt);
  std::vector<screenpoll::Grab> keptGrabs;
  for (const auto& pixels : kept) keptGrabs.push_back(whole.of(pixels));
  const std::optional<std::size_t> strictly =
      settled.empty() ? std::nullopt
                      : screenpoll::firstStrictlyWhole(whole.of(before), keptGrabs,
                                                       whole.of(settled), moving, strict);
  std::optional<std::size_t> first;
  if (strictly) {
    const std::size_t from = *strictly;
    const std::span<const screenpoll::Grab> after = std::span(grabs).subspan(from);
    if (const auto at = screenpoll::firstWhole(after, std::span(shownAt).subspan(from))) {
      first = from + *at;
    }
  }
  const double wholeAt = first ? shownAt[*first] : -1.;
  const double nearAt = near ? shownAt[*near] : -1.;
  const double strictAt = strictly ? shownAt[*strictly + 1] : -1.;
  double held = 0.;
  for (std::size_t at = 1; first && at <= *first; ++at) {
    held = std::max(held, shownAt[at] - shownAt[at - 1]);
  }
  std::printf(
      "pressed_at=%.4f server_time=%lu answer_ms=%.1f share=%.3f screen_ms=%.1f next_ms=%.1f "
      "whole_ms=%.1f near_ms=%.1f strict_ms=%.1f held_ms=%.1f pictures=%zu released_ms=%.1f\n",
      monotonic(pressed), serverTime, answer < 0. ? -1. : answer * 1e3, share,
      screen < 0. ? -1. : screen * 1e3, next < 0. ? -1. : next * 1e3,
      wholeAt < 0. ? -1. : wholeAt * 1e3, nearAt < 0. ? -1. : nearAt * 1e3,
      strictAt < 0. ? -1. : strictAt * 1e3, first ? held * 1e3 : -1., shown.size() - 2,
      released ? static_cast<double>(releaseTime - serverTime) : -1.);
  return answer < 0. ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  std::string trace;
  bool tracePictures = false;
  if (argc > 3 && (std::string(argv[argc - 2]) == "--trace" ||
                   std::string(argv[argc - 2]) == "--trace-pictures")) {
    tracePictures = std::string(argv[argc - 2]) == "--trace-pictures";
    trace = argv[argc - 1];
    argc -= 2;
  }
  const bool known =
      (mode == "count" && (argc == 3 || argc == 4)) ||
      (trace.empty() && ((mode == "map" && argc == 4) || (mode == "launch" && argc == 4) ||
                         (mode == "click" && argc == 6)));
  if (!known) {
    std::fprintf(stderr,
                 "usage: screen-poll count SECONDS [WINDOW] [--trace DIR | --trace-pictures DIR]\n"
                 "       screen-poll map WINDOW SECONDS\n"
                 "       screen-poll launch NAME SECONDS\n"
                 "       screen-poll click WINDOW X Y SECONDS\n");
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
                   argc == 4 ? std::strtoul(argv[3], nullptr, 0) : Window{}, trace, tracePictures);
  } else if (mode == "map") {
    result = map(display, std::strtoul(argv[2], nullptr, 0), std::atof(argv[3]));
  } else if (mode == "launch") {
    result = launch(display, argv[2], std::atof(argv[3]));
  } else {
    result = click(display, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]),
                   std::atoi(argv[4]), std::atof(argv[5]));
  }
  XCloseDisplay(display);
  return result;
}
