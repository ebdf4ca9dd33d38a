#pragma once

#include "Classes/UI/Misson/MissionResultDlg.h"

// A mission has been lost, and with it what it promised.
class UIMissonFail final : public MissionResultDlg<UIMissonFail> {
  SCREEN(UIMissonFail)
 public:
  static constexpr const char* kSound = "shiBai.mp3";

  static void Show(int missionId);
  void OnClick(Sender, Event) { Close(); }
};
