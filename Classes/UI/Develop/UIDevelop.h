#pragma once

#include "Classes/Actions/TownActions.h"
#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

class UIDevelopBar;

// The workshop's first tab: research points and gold are staked on a new formula. The points leave
// the town's pools only when the research runs.
class UIDevelop final : public FullScreen<UIDevelop> {
  SCREEN(UIDevelop)
 public:
  void OnBack(Sender, Event) { Close(); }
  // The tabs: this page, and special synthesis.
  void OnBtn0_(Sender, Event) { mBtn0_->setHighlighted(true); }
  void OnBtn1_(Sender, Event);
  void OnDevelop(Sender, Event);

 private:
  // The rules' price of the research on show.
  Quote price_;
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  // Move points of one grade in and out for as long as the button is held.
  void SpeedAddClick(Event event, int grade);
  void SpeedDelClick(Event event, int grade);
  // False, and says so, at the cap.
  bool AddPoint(int grade);
  void MovePoints(int grade, int points);
  void ResetPoints();

  // Shows what the points put in would bring, and rolls the quality that they will bring.
  void UpdateAlgo();
  void UpdateDotColor(int quality);
  void Announce(const TownActions::Researched& result);

  Button* mBtn0_ = nullptr;
  Button* mBtn1_ = nullptr;
  std::array<Label*, Research::kGrades> mPoint{};
  std::array<Label*, Research::kGrades> mNum{};
  Label* mLevel = nullptr;
  Label* mBarNum = nullptr;
  Label* mNeedCoin = nullptr;
  Sprite* mBk = nullptr;
  UIDevelopBar* mLevelBar = nullptr;

  Research::Points mInvest{};
  Research::Points mRemain{};
  int mRollQuality = -1;
};
