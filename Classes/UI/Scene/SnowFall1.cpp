#include "Classes/UI/Scene/SnowFall1.h"

#include "Classes/Data/Skins.h"

void SnowFall1::Bind(Binder& b) {
  b.Member("mSys", mSys);
}

void SnowFall1::Entered() {
  if (!Skins::IsInUse(Skins::kWinter)) mSys->removeFromParent();
}
