#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// The picture story that is told before a town is founded.
class UIStory final : public Dialog<UIStory> {
  SCREEN(UIStory)
 public:
  static constexpr int kPageCount = 7;

  // Opens over `parent`. After the last page it runs `then`, which founds the town and so ends
  // this scene.
  static void Tell(Node* parent, YesAction then);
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
  YesAction then_;
};
