#pragma once

#include "Classes/UI/Task/OrderRow.h"

// An open order, and how much of it has been delivered.
class UITaskItem2 final : public Screen<UITaskItem2>, public OrderRow {
  SCREEN(UITaskItem2)
 public:
  void Show(const materialConfig& material);

  void OnSelect(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mBar = nullptr;
};
