// window-floor: the least a window of ours can cost. It presents one full-screen picture a frame,
// 60 times a second, through the same renderer the game picks, with the game's two renderer threads
// and vsync (engine/app/Window.cpp), so that tools/window-cost can set the game's figures beside
// what merely showing a picture costs on this machine.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window-floor PICTURE.png [SECONDS]\n");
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
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
  if (!picture) {
    std::fprintf(stderr, "window-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  std::printf("renderer %s\n", info.name);
  std::fflush(stdout);

  using Clock = std::chrono::steady_clock;
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1. / 60));
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(seconds));
  for (auto next = Clock::now(); next < end; next += frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_until(next + frame);
  }
  return 0;
}
