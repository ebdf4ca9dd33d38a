#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

struct ExpeditionResult;
class UIOfflineStep2Item;

// Tells how an expedition went. The town has its rewards already; any tap closes it.
class UIOfflineStep2 final : public Dialog<UIOfflineStep2> {
  SCREEN(UIOfflineStep2)
 public:
  void UpdateInfo(const ExpeditionResult& result);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mTitle = nullptr;
  Sprite* mName = nullptr;
  Sprite* mView = nullptr;
  Label* mTime = nullptr;
  Label* mTip = nullptr;
  Node* mExtras = nullptr;
  std::array<UIOfflineStep2Item*, 6> mReward{};
  std::array<UIOfflineStep2Item*, 3> mExtra{};
};
