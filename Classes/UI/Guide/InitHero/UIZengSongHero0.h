#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

class Hero;
class MyArmature;

// The gifted adventurers on their way into town. It closes by itself.
class UIZengSongHero0 final : public Dialog<UIZengSongHero0> {
  SCREEN(UIZengSongHero0)
 public:
  void OnClose();

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  // Where the newest adventurers walk, the very newest first.
  std::array<Node*, 5> mPos{};
};

namespace Helper {

// The adventurer's walking figure in the parent, at its place on the map. Null without a parent.
MyArmature* ShowHeroWalk(Hero& hero, Node* parent);

}  // namespace Helper
