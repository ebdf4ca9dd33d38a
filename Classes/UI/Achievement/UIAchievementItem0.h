#pragma once

#include "Classes/UI/Common/Screen.h"

struct achievementConfig;

// An unclaimed row's progress over its goal. It may pass 1.
float AchievementFraction(const achievementConfig& row);

// A row's progress bar.
class UIAchievementItem1 final : public Screen<UIAchievementItem1> {
  SCREEN(UIAchievementItem1)
 public:
  Sprite* mLength = nullptr;
  Label* mNum = nullptr;

 private:
  void Bind(Binder& b) override;
};

// A row's reward.
class UIAchievementItem2 final : public Screen<UIAchievementItem2> {
  SCREEN(UIAchievementItem2)
 public:
  Sprite* mK = nullptr;
  Sprite* mItemPic = nullptr;
  Label* mNum = nullptr;
  Sprite* mFettle = nullptr;

 private:
  void Bind(Binder& b) override;
};

// When a row was claimed.
class UIAchievementItem3 final : public Screen<UIAchievementItem3> {
  SCREEN(UIAchievementItem3)
 public:
  Label* mTime = nullptr;

 private:
  void Bind(Binder& b) override { b.Member("mTime", mTime); }
};

// One achievement in the list. Its tag is the achievement's position.
class UIAchievementItem0 final : public Screen<UIAchievementItem0> {
  SCREEN(UIAchievementItem0)
 public:
  void UpdateInfo();

 private:
  void Bind(Binder& b) override;

  Sprite* mIcon = nullptr;
  Sprite* mFinsh = nullptr;
  Label* mName = nullptr;
  Label* mText = nullptr;
  Label* mPt = nullptr;
  UIAchievementItem1* mItem1 = nullptr;
  UIAchievementItem2* mItem2 = nullptr;
  UIAchievementItem3* mItem3 = nullptr;
};
