#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/Util/Refusal.h"

// A short message in the middle of the screen that goes away by itself. There is one at a time.
class UITextTip final : public Screen<UITextTip> {
  SCREEN(UITextTip)
 public:
  // Shows it over everything in the running scene.
  static void ShowTip(std::string_view text) { ShowTip(RunningScene(), text); }
  // The same for a text of the coded UI table.
  static void ShowTip(int textCode);
  // Says why an action was refused: its text, with its number where it takes one. A quiet
  // refusal, or none, shows nothing.
  static void Show(const Refusal& refusal) { Show(RunningScene(), refusal); }
  // The same over one screen, as its pop-up: a tooltip it opens next takes the message's place.
  static void Show(Node* parent, const Refusal& refusal);
  // The message goes when `parent` does.
  static void ShowTip(Node* parent, std::string_view text);
  // What Show says for the refusal; empty for a quiet one.
  static std::string TextOf(const Refusal& refusal);

  void OnClose() { Close(); }

 private:
  void Bind(Binder& b) override;

  Panel* mBg = nullptr;
  Label* mText = nullptr;
};
