#pragma once

#include "Classes/View/BattleView.h"

// Shows on the real screens what the battles ask for.
class ScreenBattleView final : public BattleView {
 public:
  static void Install();

  void ShowMissionWon(int missionId, const DropList& boxContents) override;
  void ShowMissionFailed(int missionId) override;
  void UpdateFubenState() override;
};
