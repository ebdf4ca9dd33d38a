#pragma once

#include <string>
#include <utility>

#include "Classes/UI/Common/Screen.h"

// A question mark that unfolds a few lines of help. Its layout's `topic` chooses the Topic. Put it
// late in its layout, so that the panel lies above its neighbours.
class UIGameHelp final : public Screen<UIGameHelp> {
  SCREEN(UIGameHelp)
 public:
  enum class Topic {
    // Where the special adventurer selected in the collection book is found, given by the book.
    kSpecialHero,
    kSaves,
    kGashapon,
  };

  // For a help made by code; call it before the help enters.
  void SetTopic(Topic topic) { topic_ = topic; }
  // The text of a help whose topic its screen tells.
  void SetText(std::string text) { text_ = std::move(text); }

  void OnInfo(Sender, Event);
  void UpdateInfo();

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void PlacePanel();

  Node* mPanel = nullptr;
  Panel* mBg = nullptr;
  Label* mInfoText = nullptr;

  Topic topic_ = Topic::kSpecialHero;
  std::string text_;
};
