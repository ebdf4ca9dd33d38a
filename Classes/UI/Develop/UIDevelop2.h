#pragma once

#include "Classes/UI/Common/Screen.h"

// A second arrangement of the research screen, in which points are dialled digit by digit. Play
// does not lead here, and no rules stand behind it: UIDevelop is the screen in use.
class UIDevelop2 final : public Screen<UIDevelop2> {
  SCREEN(UIDevelop2)
 public:
  void OnBack(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;

  Button* mBack = nullptr;
  std::array<Button*, 7> levelTabs_{};
  std::array<Label*, 3> mTotalNum{};
  Sprite* mLevel = nullptr;
  Label* mCoin = nullptr;
  Label* mRate = nullptr;
};

// One digit that is dialled from 0 to 9.
class UIDevelop2Input final : public Screen<UIDevelop2Input> {
  SCREEN(UIDevelop2Input)
 public:
  int Digit() const { return mNum->tag(); }

  void OnAdd(Sender, Event) { UpdateNum(true); }
  void OnSub(Sender, Event) { UpdateNum(false); }

 private:
  void Bind(Binder& b) override;
  // An untagged digit so starts at 0.
  void Entered() override { UpdateNum(true); }
  void UpdateNum(bool up);

  Sprite* mNum = nullptr;
};

// That screen's page of past researches.
class UIDevelop2Log final : public Screen<UIDevelop2Log> {
  SCREEN(UIDevelop2Log)
 private:
  void Bind(Binder& b) override;
};

// One past research: the points that went in and what came out.
class UIDevelop2LogDot final : public Screen<UIDevelop2LogDot> {
  SCREEN(UIDevelop2LogDot)
 private:
  void Bind(Binder& b) override;

  Label* mGreenNum = nullptr;
  Label* mBlueNum = nullptr;
  Label* mPinkNum = nullptr;
  Sprite* mWin = nullptr;
  Sprite* mQuality0 = nullptr;
  Sprite* mIcon0 = nullptr;
};
