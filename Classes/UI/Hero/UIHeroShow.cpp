/*
 * Puts an animated figure at the node and keeps it alternating between attacking and standing.
 * Entered builds it from the node's tag and hooks its completed loops to CompleteLoop, which
 * counts them and swaps the animation.
 */
#include "Classes/UI/Hero/UIHeroShow.h"

#include <fmt/format.h>

#include "Classes/Config/GameIds.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/MyArmature.h"
#include "engine/base/Random.h"

void UIHeroShow::Bind(Binder& b) {
  b.Property("File", file_);
  b.Property("Index", index_);
  b.Property("Scale", scale_);
}

void UIHeroShow::Entered() {
  constexpr float kFigureScale = 0.35f;
  if (tag() == kNoTag) return;
  MyArmature* figure = MyArmature::create(
      nullptr, this, 0, 0, {},
      fmt::format("hero{:02}{}", ClassOfFigureTag(tag()), GenderOfFigureTag(tag())),
      scale_ * kFigureScale, "attack", true);
  figure->Dress(engine::Random::display().range(0, Hero::kPictures - 1));
  figure->setCompleteListener(
      [this, figure](const MyArmature::TrackEntry& entry) { CompleteLoop(*figure, entry.track); });
}

void UIHeroShow::CompleteLoop(MyArmature& figure, int track) {
  // Dimmed, so that it is not taken for one of the town's own adventurers.
  constexpr Color kBackgroundTint{166, 166, 166};
  figure.setColor(kBackgroundTint);
  // The limit is drawn again at each loop. Loops 1 to 3 always repeat, the fourth is the first
  // that can switch, and the seventh switches at the latest.
  if (++loops_ <= engine::Random::display().range(3, 6)) return;

  loops_ = 0;
  figure.clearTracks();
  figure.setToSetupPose();
  if (track == MyArmature::kAttack) {
    figure.setAnimation(MyArmature::kStandWithWeapon, "standwithweapon", true);
  } else {
    figure.setAnimation(MyArmature::kAttack, "attack", true);
  }
}
