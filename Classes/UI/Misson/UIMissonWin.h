#pragma once

#include "Classes/UI/Misson/MissionResultDlg.h"

// A mission has been won. Dismissing it shows what its treasure boxes held.
class UIMissonWin final : public MissionResultDlg<UIMissonWin> {
  SCREEN(UIMissonWin)
 public:
  static constexpr const char* kSound = "shengLi.mp3";

  static void Show(int missionId, std::vector<Reward> boxContents);
  void OnClick(Sender, Event);

 private:
  std::vector<Reward> boxContents_;
};
