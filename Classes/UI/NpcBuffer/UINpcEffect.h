#pragma once

#include "Classes/UI/NpcBuffer/NpcPanel.h"

// A keeper's level, what it grants the town, and how it is raised.
class UINpcEffect final : public Screen<UINpcEffect, NpcPanel> {
  SCREEN(UINpcEffect)
 public:
  void UpdateInfo() override;

  // Opens the keeper's page of the collection book.
  void OnNpcPoke(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mPortrait = nullptr;
  Panel* mDetails = nullptr;
  Label* mText0 = nullptr;
  Label* mLv = nullptr;
  Label* mExp = nullptr;
  Label* mText1 = nullptr;
};

// The bonuses of a keeper's level, as numbered lines.
std::string NpcBonusLines(int npc, int level);
