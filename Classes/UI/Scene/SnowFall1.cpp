#include "Classes/UI/Scene/SnowFall1.h"

#include "Classes/Data/DataManager.h"

void SnowFall1::Bind(Binder& b) {
  b.Member("mSys", mSys);
}

void SnowFall1::Entered() {
  constexpr int kWinterSkin = 1;
  if (DataManager::Instance().currentSkin != kWinterSkin) mSys->removeFromParent();
}
