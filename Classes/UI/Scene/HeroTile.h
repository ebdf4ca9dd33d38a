#pragma once

#include "Classes/UI/Common/Screen.h"

class Hero;

// The three pictures of the "HeroTile" template: a portrait on its quality, and its class.
struct HeroTile {
  void Show(const Hero& hero) const;

  Sprite* quality = nullptr;
  Sprite* portrait = nullptr;
  Sprite* type = nullptr;
};
