#pragma once

#include "Classes/UI/Common/Screen.h"

// The picture story that is told before a town is founded.
class UIStory final : public Dialog<UIStory> {
  SCREEN(UIStory)
 public:
  static constexpr int kPageCount = 7;

  // After the last page it has the town founded, which ends this scene.
  void OnNextPage(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override { ShowPage(); }
  void ShowPage();

  Sprite* mPage = nullptr;
  Label* mText = nullptr;
  Label* mPageNumber = nullptr;
  Button* mNext = nullptr;
  int page_ = 1;
};
