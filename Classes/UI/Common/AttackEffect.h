#pragma once

#include "Classes/UI/Common/Flourish.h"

// The flash on a figure that is hit.
class AttackEffect final : public Flourish<AttackEffect> {
  SCREEN(AttackEffect)
 public:
  Sprite* mEffect = nullptr;

 private:
  void Bind(Binder& b) override {
    Flourish::Bind(b);
    b.Member("mEffect", mEffect);
  }
};
