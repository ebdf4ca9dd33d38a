#include "Classes/UI/Scene/UIRoad.h"

#include <cmath>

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
  engine::Random& random = engine::Random::display();
  hero->move.duration *= random.real(0.8f, 1.2f);
  hero->move.elapsed = hero->move.duration * random.real(0.5f, 1.f);
  hero->ArmMovingTo(Stage::Road);
}

void UIRoad::update(float dt) {
  Interior::update(dt);
  LayStrips();
}

// The strips tile, so each takes the one of its places that is nearest the view.
void UIRoad::LayStrips() {
  constexpr float kStripWidth = 1024;
  const float round = kStripWidth * mStrips.size();
  const float middle = engine::kStageSize.width / 2 - mBg->position().x;
  float home = 0;
  for (Sprite* strip : mStrips) {
    strip->setX(home + round * std::round((middle - home - kStripWidth / 2) / round));
    home += kStripWidth;
  }
}
