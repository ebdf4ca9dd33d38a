#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/Util/Refusal.h"

class UIMissonGarrison;

// Picks a team and sends it out to its destination: a mission id, a dungeon's region, or the
// expedition code -(10 x expedition id + choice).
class UIMissonGarrisonView final : public Dialog<UIMissonGarrisonView> {
  SCREEN(UIMissonGarrisonView)
 public:
  // Has the map open it. False when the map is not open, or the dialog already is.
  static bool OpenOnMap(int destination);
  // The world map that the dialog stands on, given by whoever puts it there. Nothing is sent
  // while the map is closed, and the rows open the team editor over it.
  void SetMap(Node& map) { map_ = &map; }
  using Screen::createNode;
  static UIMissonGarrisonView* createNode(int destination);
  // Where the team is to go. A frame that holds the dialog in its layout says so before it enters.
  void SetDestination(int destination) { destination_ = destination; }

  void LoadTeam();
  // The row of a team, or null.
  UIMissonGarrison* RowOf(int team) const;
  // The same in the open dialog; null when it is closed.
  static UIMissonGarrison* RowOnScreen(int team);
  // Shows the selected row's fee, and lets its team go only when everybody in it is free.
  void ShowChoice(int team, bool everybodyFree);

  int DotValue() const { return destination_; }
  // When the expedition would end, and what it costs. For a mission they are 0 and 1.
  std::int64_t TimeValue() const;
  int CoinMultipleValue() const;

  // Sends the chosen team, or says why it cannot go.
  void SendOut();
  void OnGoTaskClick(Sender, Event) { SendOut(); }

 private:
  void Bind(Binder& b) override;
  void Loaded() override { LoadTeam(); }
  void Entered() override;

  // The row of the team has been selected, or brought up to date while selected.
  void Choose(int team);
  void ShowRefusal(const Refusal& why) const;

  Node* mGarrisonNode = nullptr;
  ScrollView* mContainer2 = nullptr;
  Button* mGoButton = nullptr;
  Label* mNeedCoin = nullptr;
  Node* mFee = nullptr;
  int chosen_ = -1;
  // The fee of the chosen team, which Go pays.
  Quote price_;
  int destination_ = kNoTag;
  engine::Weak<Node> map_;
};
