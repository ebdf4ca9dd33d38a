#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// Asks whether to keep the changes to a team before paging on.
class UITeamSave final : public Dialog<UITeamSave> {
  SCREEN(UITeamSave)
 public:
  // Opens the question on `parent`; either answer runs `answered`, with whether to keep, if
  // `asker` is still open.
  static UITeamSave* Ask(Node* parent, Node* asker, const std::function<void(bool keep)>& answered);

  void OnYes(Sender, Event) { Answer(yes_); }
  void OnNo(Sender, Event) { Answer(no_); }

 private:
  void Bind(Binder& b) override;

  void Answer(const YesAction& answer);

  YesAction yes_;
  YesAction no_;
};
