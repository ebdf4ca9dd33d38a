#pragma once

#include "Classes/UI/Common/Screen.h"

// A waiting overlay for a real-name check that the device's own services run.
class UINppaCheckWaiting final : public Dialog<UINppaCheckWaiting> {
  SCREEN(UINppaCheckWaiting)
 public:
  void OnTimeOut() { Close(); }

  Label* mText = nullptr;

 private:
  void Bind(Binder& b) override;
};
