#pragma once

#include "Classes/UI/Common/Screen.h"

// A part that plays its timeline once and is gone.
template <class T>
class Flourish : public Screen<T> {
 public:
  void OnClose() { this->Close(); }

 protected:
  void Bind(Binder& b) override { b.LoggedCallback("OnClose", &Flourish::OnClose); }
};
