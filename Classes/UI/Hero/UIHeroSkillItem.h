#pragma once

#include "Classes/UI/Common/Screen.h"

// A talent or a skill with its name. A tap opens its tooltip.
class UIHeroSkillItem final : public Screen<UIHeroSkillItem> {
  SCREEN(UIHeroSkillItem)
 public:
  static UIHeroSkillItem* Of(const std::string& picture, const std::string& name,
                             const std::string& description);
  static UIHeroSkillItem* Empty(const std::string& picture);

  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mIcon = nullptr;
  Label* mName = nullptr;
  Button* mBtn = nullptr;
  std::string description_;
};
