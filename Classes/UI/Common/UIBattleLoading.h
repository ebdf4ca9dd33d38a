#pragma once

#include "Classes/UI/Common/Screen.h"

// The curtain that hides a change of scene while an adventurer is followed. It lifts by itself.
class UIBattleLoading final : public Dialog<UIBattleLoading> {
  SCREEN(UIBattleLoading)
 public:
  // Removes an open curtain first. The title names where the adventurer is going ("text5.png");
  // the curtain looks the same for every place.
  static UIBattleLoading* createNode(const std::string& title = {},
                                     const std::string& layout = "UIBattleLoading.ccbi");
  static engine::Scene* createScene(const std::string& title = {});

  void OnClose() { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mTip = nullptr;
};

// Drops the curtain for the followed adventurer's battle or, without one, for that floor.
void ShowLoading(int floorCode);
