#include "Classes/UI/Scene/UIRoad.h"

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/UIBattleLoading.h"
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
  // Through the gate, the followed team waits on the road out till all of it is there, and the
  // street stays till the fight comes into view: empty, as its figure is hidden there, and still.
  // The curtain comes down over it as it is left, and lifts off the fight.
  const Hero* hero = FollowedHero();
  if (hero && !IsInside(*hero)) {
    UIBattleLoading* curtain = UIBattleLoading::Self();
    if (!curtain) curtain = UIBattleLoading::Open();
    if (curtain && !curtain->IsHeld()) curtain->Hold();
  }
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
