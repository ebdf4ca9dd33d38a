#pragma once

#include "Classes/UI/Common/Screen.h"

// Covers the screen while cloud saves travel, until the reply or the end of its timeline.
class UIArchiveWaiting final : public Dialog<UIArchiveWaiting> {
  SCREEN(UIArchiveWaiting)
 public:
  enum Purpose { kFetching = 1, kUploading = 2 };

  static void ShowWaiting(Purpose purpose);
  void OnTimeOut();

 private:
  void Bind(Binder& b) override;

  Label* mText = nullptr;
  Purpose purpose_ = kFetching;
};
