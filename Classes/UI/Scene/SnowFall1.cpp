/*
 * Keeps the snow only while the winter skin is in use, and then sets its particle count to 2000.
 */
#include "Classes/UI/Scene/SnowFall1.h"

#include "Classes/Data/Skins.h"

void SnowFall1::Bind(Binder& b) {
  b.Member("mSys", mSys);
}

namespace {

constexpr int kFlakes = 2000;

}  // namespace

void SnowFall1::Entered() {
  if (!Skins::IsInUse(Skins::kWinter)) return mSys->removeFromParent();
  engine::ParticleStyle style = mSys->style();
  style.count = kFlakes;
  mSys->setStyle(std::move(style));
}
