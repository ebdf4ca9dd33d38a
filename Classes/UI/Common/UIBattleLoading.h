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
  // Drops a new curtain on the running scene. It hides the followed place changing in the town's
  // layer, not the dialogs that the town has put up over that layer: a mission's result that came
  // a moment before stays on top, to be read and closed.
  static UIBattleLoading* Open(const std::string& title = {});

  void OnClose() { Close(); }

  // Keeps the curtain down, at full, till Lift(): for a wait whose end the curtain cannot know.
  void Hold();
  // Lets it lift by itself as it does when dropped, from now on.
  void Lift();
  bool IsHeld() const { return held_; }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mTip = nullptr;
  bool held_ = false;
  std::string lifting_;
};

// Drops the curtain for the followed adventurer's battle or, without one, for that floor. A curtain
// already down stays, and lifts as if dropped now: its chase runs on, where a new one began again.
void ShowLoading(int floorCode);
