#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// Covers the screen while cloud saves travel, until the cloud bridge tells of a reply or its
// timeline ends.
class UIArchiveWaiting final : public Dialog<UIArchiveWaiting> {
  SCREEN(UIArchiveWaiting)
 public:
  enum Purpose { kFetching = 1, kUploading = 2 };

  // A fetch that times out runs `timedOut`.
  static void ShowWaiting(Purpose purpose, YesAction timedOut = {});
  void OnTimeOut();

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mText = nullptr;
  Purpose purpose_ = kFetching;
  YesAction timedOut_;
};
