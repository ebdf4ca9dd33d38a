// window-floor: the least a window of ours can cost. It presents one full-screen picture a frame,
// 60 times a second, through OpenGL as SDL's renderer picks it, with the game's two renderer
// threads and vsync (engine/app/Window.cpp), so that tools/window-cost can set the game's figures
// beside what merely showing a picture costs on this machine.
//
// With --surface it draws as the game's own device draws where OpenGL is only the processor's
// (under Xvfb): the picture, moved 6 pixels a frame so that every frame is a new one, is copied
// whole into the window's surface and handed to the screen (SDL_UpdateWindowSurface), as a floor
// of a stranger's own would.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Calls `frame` 60 times a second for that long, or until the window is closed.
template <typename Frame>
int sixtyASecond(double seconds, Frame frame) {
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1. / 60));
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(seconds));
  long count = 0;
  for (auto next = Clock::now(); next < end; next += period, ++count) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    frame(count);
    std::this_thread::sleep_until(next + period);
  }
  return 0;
}

int throughOpenGl(SDL_Window* window, const char* path, double seconds) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, path) : nullptr;
  if (!picture) {
    std::fprintf(stderr, "window-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  std::printf("renderer %s\n", info.name);
  std::fflush(stdout);
  return sixtyASecond(seconds, [&](long) {
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  });
}

int throughTheSurface(SDL_Window* window, const char* path, double seconds) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_Surface* loaded = IMG_Load(path);
  SDL_Surface* picture =
      surface && loaded
          ? SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, surface->format->format)
          : nullptr;
  if (!picture || SDL_BlitScaled(loaded, nullptr, picture, nullptr) != 0) {
    std::fprintf(stderr, "window-floor: %s\n", SDL_GetError());
    return 1;
  }
  // The picture twice side by side, so that any offset shows a whole window of it.
  const int width = surface->w, height = surface->h;
  std::vector<Uint32> twice(static_cast<std::size_t>(width) * 2 * height);
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const char*>(picture->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * picture->pitch);
    std::memcpy(&twice[std::size_t(y) * width * 2], row, std::size_t(width) * 4);
    std::memcpy(&twice[std::size_t(y) * width * 2 + width], row, std::size_t(width) * 4);
  }
  std::printf("renderer surface\n");
  std::fflush(stdout);
  return sixtyASecond(seconds, [&](long frame) {
    SDL_Surface* now = SDL_GetWindowSurface(window);
    const int offset = static_cast<int>(frame * 6 % width);
    SDL_LockSurface(now);
    for (int y = 0; y < now->h && y < height; ++y) {
      std::memcpy(static_cast<char*>(now->pixels) + static_cast<std::ptrdiff_t>(y) * now->pitch,
                  &twice[std::size_t(y) * width * 2 + std::size_t(offset)],
                  std::size_t(std::min(now->w, width)) * 4);
    }
    SDL_UnlockSurface(now);
    SDL_UpdateWindowSurface(window);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const bool surface = argc > 1 && std::string_view(argv[1]) == "--surface";
  if (surface) {
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: window-floor [--surface] PICTURE.png [SECONDS]\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 1e9;
  setenv("LP_NUM_THREADS", "2", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("window-floor", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  if (!window) {
    std::fprintf(stderr, "window-floor: %s\n", SDL_GetError());
    return 1;
  }
  return surface ? throughTheSurface(window, argv[1], seconds)
                 : throughOpenGl(window, argv[1], seconds);
}
