#pragma once

#include "Classes/UI/Common/Screen.h"

// Asks whether to keep the changes to a team before paging on. Its tag is the step, -1 or 1.
class UITeamSave final : public Dialog<UITeamSave> {
  SCREEN(UITeamSave)
 public:
  void OnYes(Sender, Event) { Answer(true); }
  void OnNo(Sender, Event) { Answer(false); }

 private:
  void Bind(Binder& b) override;

  void Answer(bool keep);
};
