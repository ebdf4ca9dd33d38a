#pragma once

#include <span>

#include "Classes/UI/Common/Screen.h"

// A speech bubble.
class UILabel final : public Screen<UILabel> {
  SCREEN(UILabel)
 public:
  static constexpr int kTag = 20170414;

  // Replaces the parent's bubble. Its tail points at `position`, measured from the middle of the
  // parent's bottom edge. It appears after `delay` and stays for `seconds`.
  static void ShowTip(Node* parent, Vec2 position, std::string_view text, float delay,
                      float seconds);

  // Where the bubble stands on the stage, its tail left out.
  Rect StageBox() const;
  // Slides the bubble along its tail, as far as its corners allow, to within the stage's sides
  // and off the given boxes, as little as it can. Whether it stands clear of them.
  bool KeepOnStage(std::span<const Rect> keepOff = {});

 private:
  void Bind(Binder& b) override;
  void Say(std::string_view text);

  Panel* mBg = nullptr;
  Label* mText = nullptr;
  float bodyX_ = 0.f;
};
