#include "engine/app/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <span>

#include "engine/base/Log.h"

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// What is asked of libX11, which SDL has loaded already: the game does not link it, so that it
// starts as quickly, and runs where there is no X11.
struct Xlib {
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XGetWindowProperty) getWindowProperty = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XSetErrorHandler) setErrorHandler = nullptr;
  decltype(&XSetIOErrorHandler) setIOErrorHandler = nullptr;
  // From libX11 1.7 on.
  decltype(&XSetIOErrorExitHandler) setIOErrorExitHandler = nullptr;

  static const Xlib* find() {
    static const Xlib xlib = [] {
      Xlib found;
      void* library = SDL_LoadObject("libX11.so.6");
      if (!library) return found;
      found.internAtom =
          reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(library, "XInternAtom"));
      found.getWindowProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(
          SDL_LoadFunction(library, "XGetWindowProperty"));
      found.free = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(library, "XFree"));
      found.setErrorHandler = reinterpret_cast<decltype(&XSetErrorHandler)>(
          SDL_LoadFunction(library, "XSetErrorHandler"));
      found.setIOErrorHandler = reinterpret_cast<decltype(&XSetIOErrorHandler)>(
          SDL_LoadFunction(library, "XSetIOErrorHandler"));
      found.setIOErrorExitHandler = reinterpret_cast<decltype(&XSetIOErrorExitHandler)>(
          SDL_LoadFunction(library, "XSetIOErrorExitHandler"));
      return found;
    }();
    return xlib.internAtom && xlib.getWindowProperty && xlib.free ? &xlib : nullptr;
  }
};

// A window manager that fills screens says so on the root window: the _NET_WM_STATE_FULLSCREEN
// state is among those it lists as supported.
bool listsFullscreen(const Xlib& x, Display* display) {
  const Atom supported = x.internAtom(display, "_NET_SUPPORTED", True);
  const Atom fullscreen = x.internAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullscreen == None) return false;
  constexpr long kAtomsRead = 1024;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const int read =
      x.getWindowProperty(display, DefaultRootWindow(display), supported, 0, kAtomsRead, False,
                          XA_ATOM, &type, &format, &count, &left, &data);
  if (read != Success || !data) return false;
  bool listed = false;
  if (type == XA_ATOM && format == 32) {
    // Xlib hands 32-bit items over as longs.
    for (const Atom atom : std::span(reinterpret_cast<const Atom*>(data), count)) {
      listed = listed || atom == fullscreen;
    }
  }
  x.free(data);
  return listed;
}

std::atomic<bool> lost{false};
::Window watched = 0;
XErrorHandler before = nullptr;

// An error about the window once another client destroyed it is the news of its going; every
// other error is answered as before (SDL's, then Xlib's, which ends the process).
int onError(Display* display, XErrorEvent* error) {
  const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (gone && (error->resourceid == watched || lost)) {
    lost = true;
    return 0;
  }
  return before ? before(display, error) : 0;
}

// Xlib's own handler writes why and ends the process.
int onConnectionError(Display*) {
  if (!lost.exchange(true)) Log::error("the connection to the display was lost");
  return 0;
}

// Called once the handler above has returned; returning from it lets the game go on without its
// display.
void onConnectionLost(Display*, void*) {
  lost = true;
}

}  // namespace

void watchForWindowLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const Xlib* x = Xlib::find();
  if (!x || !x->setErrorHandler) return;
  watched = info.info.x11.window;
  lost = false;
  const XErrorHandler previous = x->setErrorHandler(onError);
  if (previous != onError) before = previous;
  // Without the exit handler Xlib ends the process after any IO error handler.
  if (x->setIOErrorHandler && x->setIOErrorExitHandler) {
    x->setIOErrorHandler(onConnectionError);
    x->setIOErrorExitHandler(info.info.x11.display, onConnectionLost, nullptr);
  }
}

bool windowLost() {
  return lost;
}

bool windowManagerFillsScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  const Xlib* x = Xlib::find();
  return !x || listsFullscreen(*x, info.info.x11.display);
}

int displayConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}

#else

bool windowManagerFillsScreen(SDL_Window*) {
  return true;
}

void watchForWindowLoss(SDL_Window*) {}

bool windowLost() {
  return false;
}

int displayConnection(SDL_Window*) {
  return -1;
}

#endif

}  // namespace engine
