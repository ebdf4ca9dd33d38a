#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"

// The medal of one level on a skill's page.
class UIOccupationSkillPageItem final : public Screen<UIOccupationSkillPageItem> {
  SCREEN(UIOccupationSkillPageItem)
 public:
  void SetPicture(const std::string& picture) { mBtn->setPicture(picture); }
  void SetSelected(bool selected) { mSelect->setVisible(selected); }
  // Given by the page that holds the medal: what a tap on it asks.
  void SetChosen(std::function<void(const UIOccupationSkillPageItem*)> chosen) {
    chosen_ = std::move(chosen);
  }

  void OnSkill(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Button* mBtn = nullptr;
  Sprite* mSelect = nullptr;
  std::function<void(const UIOccupationSkillPageItem*)> chosen_;
};
