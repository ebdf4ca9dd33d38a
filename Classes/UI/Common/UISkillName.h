#pragma once

#include "Classes/UI/Common/Screen.h"

// The name of the skill a fighter is using, flown over its figure for a moment.
class UISkillName final : public Screen<UISkillName> {
  SCREEN(UISkillName)
 public:
  // The name reads the right way round whichever way the figure faces. A null figure shows none.
  static void ShowOver(Node* figure, std::string_view skillName);

  void OnClose() { Close(); }

  Label* mText = nullptr;

 private:
  void Bind(Binder& b) override;
};
