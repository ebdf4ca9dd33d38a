#pragma once

#include "Classes/UI/Common/Screen.h"

// Lies over the town while an adventurer is followed: it says where, and ends the follow.
class UITracing final : public Dialog<UITracing> {
  SCREEN(UITracing)
 public:
  static constexpr int kLayerAndTag = 999;

  // Does nothing while the overlay is closed.
  static void ShowPlace(std::string_view place);

  void OnEndTracing(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Label* mText = nullptr;
};
