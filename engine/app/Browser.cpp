/*
 * Hands SDL only addresses with a lowercase http or https prefix; others are dropped silently.
 */
#include "engine/app/Browser.h"

#include <SDL.h>

namespace engine {

void openInBrowser(const std::string& address) {
  if (address.starts_with("https://") || address.starts_with("http://")) {
    SDL_OpenURL(address.c_str());
  }
}

}  // namespace engine
