#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// The collection book: four tabs and the one page on show. It opens on the tab that its tag names.
class UIPokekdex final : public FullScreen<UIPokekdex> {
  SCREEN(UIPokekdex)
 public:
  // The tabs in their order.
  enum class Tab { kHeroes, kFormulas, kMonsters, kResidents };

  // Tags the book with the tab to open on.
  static UIPokekdex* Open(Node* parent = RunningScene(), Tab tab = Tab::kHeroes);

  void SetSelected(Sender tab);

  void OnBtn0(Sender, Event);
  void OnBtn1(Sender, Event);
  void OnBtn2(Sender, Event);
  void OnBtn3(Sender, Event);
  void OnBack(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  // Highlights the tab and turns to its page, as its button does.
  void ShowTab(Tab tab);

  Node* mPageContainer = nullptr;
  std::array<Button*, 4> mBtn{};
};
