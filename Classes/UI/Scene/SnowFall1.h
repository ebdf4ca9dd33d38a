#pragma once

#include "Classes/UI/Common/Screen.h"
#include "engine/scene/Particles.h"

// The snow that falls on the plaza and the road while the town wears its winter skin.
class SnowFall1 final : public Screen<SnowFall1> {
  SCREEN(SnowFall1)

  void Bind(Binder& b) override;
  void Entered() override;

  engine::Particles* mSys = nullptr;
};
