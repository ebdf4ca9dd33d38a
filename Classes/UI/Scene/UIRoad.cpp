#include "Classes/UI/Scene/UIRoad.h"

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Scene/Following.h"
#include "engine/base/Random.h"

void UIRoad::Bind(Binder& b) {
  Interior::Bind(b);
  b.Members("mBg", mStrips);
}

void UIRoad::LoadHero() {
  Hero* hero = FollowedHero();
  if (!hero || !IsInside(*hero)) return;
  // The walk has gone on behind the curtain.
  hero->RetimeLegForTheRoad(engine::Random::display());
  hero->ArmMovingTo(Stage::Road);
}

void UIRoad::update(float dt) {
  Interior::update(dt);
  if (FollowedFigure()) MoveStripsAhead();
}

// The road's figure is rescaled on every fourth frame, counted across every road opened.
bool UIRoad::DepthPassDue(float dt) {
  static int frames = 0;
  if (dt <= 0 || ++frames <= 3) return false;
  frames = 0;
  return true;
}

// The four strips lie in the road's near half. A walk only goes on, so once the view is well
// along, strips it has left behind are laid ahead of it, and never brought back.
void UIRoad::MoveStripsAhead() {
  static constexpr float kFarPlaces[] = {4095, 5119, 6143, 7164};
  const int along = -static_cast<int>(mBg->position().x);
  const std::size_t moved = along > 4093 ? 4 : along > 2048 ? 2 : 0;
  for (std::size_t i = 0; i < moved; ++i) mStrips[i]->setX(kFarPlaces[i]);
}
