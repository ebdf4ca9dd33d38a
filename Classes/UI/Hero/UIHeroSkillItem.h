#pragma once

#include "Classes/UI/Common/Screen.h"

// A talent or a skill. A tap opens its tooltip with its name and description.
class UIHeroSkillItem final : public Screen<UIHeroSkillItem> {
  SCREEN(UIHeroSkillItem)
 public:
  // The tooltip opens over `explainOver`.
  static UIHeroSkillItem* Of(const std::string& picture, const std::string& name,
                             const std::string& description, Node* explainOver);
  static UIHeroSkillItem* Empty(const std::string& picture);

  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mIcon = nullptr;
  Button* mBtn = nullptr;
  std::string name_;
  std::string description_;
  Node* explainOver_ = nullptr;
};
