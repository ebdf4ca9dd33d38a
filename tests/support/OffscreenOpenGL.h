#pragma once

#include <SDL.h>

#include <string_view>
#include <utility>

// SDL's offscreen video, for tests that draw through a renderer asked for by name, whatever
// SDL_RENDER_DRIVER says (the sanitizers' runs ask for the software one).
//
// The first call also opens a hidden OpenGL window that stays open until the process ends, so that
// the OpenGL driver is loaded once, as it is in the game, however many windows a test opens and
// closes. The driver, once unloaded, leaves behind some 250 small blocks it made for itself each
// time, where nothing names them any more, and the leak checker counts them all.
// Each call is one start of the video, ended by SDL_QuitSubSystem(SDL_INIT_VIDEO) as ever.
inline Uint32& offscreenKeeper() {
  static Uint32 keeper = 0;
  return keeper;
}

inline bool startOffscreenVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  Uint32& keeper = offscreenKeeper();
  if (!keeper || !SDL_GetWindowFromID(keeper)) {
    // A start of its own, never ended, so that the windows' starts and ends leave the video up.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_Window* window =
        SDL_CreateWindow("kept", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    keeper = window ? SDL_GetWindowID(window) : 0;
    if (!window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// For a test that opens a window on a display, run after others in one process: SDL takes its
// video driver only as the video starts, so the kept window and its start go, and the choice of
// the offscreen video with them. The next call above loads the OpenGL driver again.
inline void endOffscreenVideo() {
  if (SDL_Window* window = SDL_GetWindowFromID(std::exchange(offscreenKeeper(), 0))) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// The renderer of that name for the window, or null if there is none.
inline SDL_Renderer* rendererNamed(SDL_Window* window, std::string_view name) {
  for (int index = 0; window && index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == name) {
      return SDL_CreateRenderer(window, index, 0);
    }
  }
  return nullptr;
}
