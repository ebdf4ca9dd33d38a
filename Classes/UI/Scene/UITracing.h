#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"

// Lies over the town while an adventurer is followed: it says where, and ends the follow.
class UITracing final : public Dialog<UITracing> {
  SCREEN(UITracing)
 public:
  static constexpr int kLayerAndTag = 999;

  // Does nothing while the overlay is closed.
  static void ShowPlace(std::string_view place);
  // Puts the overlay up, unless it is up already; `ended` ends the follow, before it closes.
  static void ShowOver(Node& layer, std::function<void()> ended);

  void OnEndTracing(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Label* mText = nullptr;
  std::function<void()> ended_;
};
