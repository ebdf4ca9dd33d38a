#include "Classes/Battle/Battlefield.h"

#include "Classes/View/BattleView.h"

namespace {

constexpr float kFloorEndPause = 6.f;

}  // namespace

bool Battlefield::IsShownInScene() const {
  return followed && BattleView::Instance().IsSceneOpen();
}

bool Battlefield::IsShownOnHud() const {
  return followed && BattleView::Instance().IsHudOpen();
}

void Battlefield::ResetDisplayMonsterTime() {
  // Twice the walk, because both sides count it down. A floor without waves has no walk to read.
  const auto wave = std::ssize(waves) - wavesLeft;
  approachTime = wave >= 0 && wave < std::ssize(waves) ? 2.f * waves[wave] : 0.f;
}

void Battlefield::ResetNextLayerWaitTime() {
  nextWaveWait = g_RoundTime + (IsLastWave() ? kFloorEndPause : 0.f);
}

bool Battlefield::UpdateDisplayMonsterTime(float dt) {
  approachTime -= dt;
  return approachTime <= 0.f;
}

bool Battlefield::UpdateNextLayerWaitTime(float dt) {
  nextWaveWait -= dt;
  return nextWaveWait <= 0.f;
}
