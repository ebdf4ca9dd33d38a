#pragma once

#include <array>
#include <functional>

#include "Classes/Services/TownClassHelper.h"
#include "Classes/UI/Common/Screen.h"

// One requirement of the next class.
class UITownClassItem0 final : public Screen<UITownClassItem0> {
  SCREEN(UITownClassItem0)
 public:
  // A condition without a target hides the row.
  void Show(const TownClassHelper::Condition& condition);

 private:
  void Bind(Binder& b) override;

  Sprite* mTypePic = nullptr;
  Label* mText = nullptr;
  Label* mNum = nullptr;
  Sprite* mBar = nullptr;
  Node* mMet = nullptr;
};

// The town hall's page on the town's class: what the next one asks for, and the promotion.
class UITownClass final : public Screen<UITownClass> {
  SCREEN(UITownClass)
 public:
  void UpdateInfo();
  // Given by the town hall that shows the page: what follows a promotion, once its story opens.
  void SetPromoted(std::function<void()> promoted) { promoted_ = std::move(promoted); }
  void OnStepUp(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override { UpdateInfo(); }

  Sprite* mTownPic = nullptr;
  Sprite* mName = nullptr;
  std::array<UITownClassItem0*, std::tuple_size_v<TownClassHelper::Conditions>> mReq{};
  Button* mStepUp = nullptr;
  Node* mComplete = nullptr;
  // The requirements' heading and rows.
  Node* mNextClass = nullptr;
  bool armed_ = false;
  std::function<void()> promoted_;
};
