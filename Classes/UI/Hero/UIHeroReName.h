#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

class Hero;

// Gives an adventurer a nickname, for diamonds.
class UIHeroReName final : public Dialog<UIHeroReName> {
  SCREEN(UIHeroReName)
 public:
  void UpdateInfo(const Hero* hero);

  void OnInput(Sender, Event);
  void OnYes(Sender, Event);
  void OnBack(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Loaded() override;
  void AcceptTyping();

  Button* mInput = nullptr;
  EditBox* mEditBox = nullptr;
  Label* mReNameText = nullptr;
  Label* mNameText = nullptr;
  Label* mNeedDimaond = nullptr;
  int heroId_ = -1;
  std::string newName_;
  // The price shown, which Yes pays.
  Quote price_;
};
