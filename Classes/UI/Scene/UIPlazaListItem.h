#pragma once

#include <array>

#include "Classes/UI/Scene/HeroTile.h"

class Hero;

// A team: its leader, up to four members and, while it is still gathering, its wait.
class UIPlazaListItem final : public Screen<UIPlazaListItem> {
  SCREEN(UIPlazaListItem)
 public:
  static constexpr float kHeight = 148;

  // Whether the team is at the plaza with a place to fill.
  static bool IsGathering(const Hero& leader);

  void Show(int leaderId);
  // Frames the slot of this adventurer, and no other.
  void Highlight(int heroId);

  void OnInfo(Sender, Event);

 private:
  struct Slot {
    Node* node = nullptr;
    HeroTile tile;
    Node* favourite = nullptr;
    int heroId = -1;
  };

  void Bind(Binder& b) override;
  void Entered() override;
  void Refresh();
  void ShowWait(const Hero& leader);

  int leaderId_ = -1;
  int pickedId_ = -1;
  std::array<Slot, 5> slots_;
  Sprite* mBg = nullptr;
  Sprite* mBar = nullptr;
  Sprite* mLeader = nullptr;
  Node* mPicked = nullptr;
  Label* mTime = nullptr;
  Label* mPlace = nullptr;
};
