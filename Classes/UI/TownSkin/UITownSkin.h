#pragma once

#include "Classes/UI/Common/Screen.h"

// One skin's card, tagged with the skin's number.
class UITownSkinItem1 final : public Screen<UITownSkinItem1> {
  SCREEN(UITownSkinItem1)
 public:
  void UpdateData(int skin);
  void OnSkin(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Button* mBtn = nullptr;
  Label* mName = nullptr;
  Sprite* mUsing = nullptr;
  Node* mLock = nullptr;
};

// The choice of the town's look.
class UITownSkin final : public Dialog<UITownSkin> {
  SCREEN(UITownSkin)
 public:
  void UpdateData();
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override { b.Button("OnClose", &UITownSkin::OnClose); }
  void Entered() override;
};
