#pragma once

#include "Classes/UI/Common/Screen.h"

// One skin's card, given its skin by the choice that holds it.
class UITownSkinItem1 final : public Screen<UITownSkinItem1> {
  SCREEN(UITownSkinItem1)
 public:
  void Show(int skin);
  void UpdateData();
  void OnSkin(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Loaded() override;

  int skin_ = 0;
  Button* mBtn = nullptr;
  Label* mName = nullptr;
  Sprite* mUsing = nullptr;
  Node* mLock = nullptr;
};

// The choice of the town's look. Its cards are tagged with their places, from 0, and the skins
// stand in them in the order of their numbers.
class UITownSkin final : public Dialog<UITownSkin> {
  SCREEN(UITownSkin)
 public:
  void UpdateData();
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override { b.Button("OnClose", &UITownSkin::OnClose); }
  void Entered() override;
};
