#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// Offers an expedition's three durations.
class UIOfflineStep0 final : public Dialog<UIOfflineStep0> {
  SCREEN(UIOfflineStep0)
 public:
  // Asks on the mission map about the expedition to a place.
  static UIOfflineStep0* Open(Node* map, int expeditionId);

  void OnTime0(Sender, Event) { Choose(1); }
  void OnTime1(Sender, Event) { Choose(2); }
  void OnTime2(Sender, Event) { Choose(3); }

 private:
  static constexpr int kChoices = 3;

  void Bind(Binder& b) override;
  void Entered() override;

  void Choose(int choice);

  Node* mPanel = nullptr;
  Sprite* mName = nullptr;
  Label* mText = nullptr;
  std::array<Button*, kChoices> mBtnTime{};
  int expeditionId_ = 0;
};
