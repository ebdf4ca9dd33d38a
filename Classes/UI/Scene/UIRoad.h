/*
 * Declares the street's interior, which lays its background strips ahead of the followed hero and
 * sets its own pace for rescaling the figure.
 */
#pragma once

#include <array>

#include "Classes/UI/Scene/Interior.h"

// The street, side on, with the followed adventurer alone on it.
class UIRoad final : public Screen<UIRoad, Interior> {
  SCREEN(UIRoad)
  static constexpr const char* kLayout = "Road.ccbi";

 public:
  UIRoad()
      : Screen(Plan{
            .stage = Stage::Road, .depth = 280, .curtainAlways = true, .ownScrolling = true}) {}

 private:
  void Bind(Binder& b) override;
  // Left empty so that Interior::Loaded does not run for the road.
  void Loaded() override {}
  void LoadHero() override;
  bool SavesOnLeaving() const override { return false; }
  void update(float dt) override;
  bool DepthPassDue(float dt) override;
  void MoveStripsAhead();

  std::array<Sprite*, 4> mStrips{};
};
