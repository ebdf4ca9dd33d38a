#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// The collection book: four tabs and the one page on show. Its tag chooses the first tab.
class UIPokekdex final : public FullScreen<UIPokekdex> {
  SCREEN(UIPokekdex)
 public:
  void SetSelected(Sender tab);

  void OnBtn0(Sender, Event);
  void OnBtn1(Sender, Event);
  void OnBtn2(Sender, Event);
  void OnBtn3(Sender, Event);
  void OnBack(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void TurnTo(Sender tab);

  Node* mPageContainer = nullptr;
  std::array<Button*, 4> mBtn{};
};
