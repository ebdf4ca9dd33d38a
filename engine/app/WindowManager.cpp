#include "engine/app/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <span>

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// What is asked of libX11, which SDL has loaded already: the game does not link it, so that it
// starts as quickly, and runs where there is no X11.
struct Xlib {
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XGetWindowProperty) getWindowProperty = nullptr;
  decltype(&XFree) free = nullptr;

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

}  // namespace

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

int displayConnection(SDL_Window*) {
  return -1;
}

#endif

}  // namespace engine
