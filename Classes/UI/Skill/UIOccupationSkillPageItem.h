#pragma once

#include "Classes/UI/Common/Screen.h"

// The medal of one level on a skill's page.
class UIOccupationSkillPageItem final : public Screen<UIOccupationSkillPageItem> {
  SCREEN(UIOccupationSkillPageItem)
 public:
  void SetPicture(const std::string& picture) { mBtn->setPicture(picture); }
  void SetSelected(bool selected) { mSelect->setVisible(selected); }

  void OnSkill(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Button* mBtn = nullptr;
  Sprite* mSelect = nullptr;
};
