#pragma once

#include "Classes/UI/Common/Screen.h"

class UIMissonGarrison;

// Picks a team and sends it out. Its tag says where to: a mission id, a dungeon's region, or the
// expedition code -(10 x expedition id + choice).
class UIMissonGarrisonView final : public Dialog<UIMissonGarrisonView> {
  SCREEN(UIMissonGarrisonView)
 public:
  // False when the map is not open, or the dialog already is.
  static bool OpenOnMap(int destination);

  void LoadTeam();
  // The row of a team, or null.
  UIMissonGarrison* RowOf(int team) const;
  // Shows the selected row's fee, and lets its team go only when everybody in it is free.
  void ShowChoice(int team, bool everybodyFree);

  int DotValue() const { return tag(); }
  // When the expedition would end, and what it costs. For a mission they are 0 and 1.
  int TimeValue() const;
  int CoinMultipleValue() const;

  void OnGoTaskClick(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Loaded() override { LoadTeam(); }
  void Entered() override;

  bool IsExpedition() const { return CoinMultipleValue() != 1; }
  int Fee(int team) const;
  // Each tells the player why, and returns false, when the team cannot go.
  bool SendOnMission(int team);
  bool SendOnExpedition(int team);
  bool Pay(int team);

  Node* mGarrisonNode = nullptr;
  ScrollView* mContainer2 = nullptr;
  Button* mGoButton = nullptr;
  Label* mNeedCoin = nullptr;
  Node* mFee = nullptr;
};
