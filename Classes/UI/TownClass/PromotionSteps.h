#pragma once

#include <map>

#include "Classes/UI/Common/Screen.h"

inline constexpr int kTopTownClass = 6;

// The picture of a class's coat of arms.
std::string TownClassEmblem(int townClass);

// One scene of a promotion's celebration. Once it has played out, a tap goes on to the next.
class PromotionStep : public ScreenBase {
 public:
  void OnFinish() { finished_ = true; }

 protected:
  PromotionStep() : ScreenBase(Kind::Dialog) {}

  void Bind(Binder& b) override { b.Callback("OnFinish", &PromotionStep::OnFinish); }
  void Entered() final;

  virtual void Show() = 0;
  // Called when this step has left.
  virtual void GoOn() = 0;

 private:
  void Proceed();

  bool finished_ = false;
};

// The new class's name.
class UITownClassStep1 final : public Screen<UITownClassStep1, PromotionStep> {
  SCREEN(UITownClassStep1)

  void Bind(Binder& b) override;
  void Show() override;
  void GoOn() override;

  Sprite* mTextPic = nullptr;
};

// Its coat of arms, behind which the map changes.
class UITownClassStep2 final : public Screen<UITownClassStep2, PromotionStep> {
  SCREEN(UITownClassStep2)

  void Bind(Binder& b) override;
  void Show() override;
  void GoOn() override;

  Sprite* mClassPic = nullptr;
  Sprite* mClassPic2 = nullptr;
};

// One of its rewards.
class UITownClassStep3 final : public Screen<UITownClassStep3, PromotionStep> {
  SCREEN(UITownClassStep3)
 public:
  // The rewards still to be shown, keyed by TownClassReward.
  static inline std::map<int, int> mRewards;

 private:
  void Bind(Binder& b) override;
  void Show() override;
  void GoOn() override;

  Sprite* mAwardPic = nullptr;
  Label* mAwadText = nullptr;
};
