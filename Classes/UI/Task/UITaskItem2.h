#pragma once

#include <functional>

#include "Classes/UI/Task/OrderRow.h"

// An open order, and how much of it has been delivered.
class UITaskItem2 final : public Screen<UITaskItem2>, public OrderRow {
  SCREEN(UITaskItem2)
 public:
  // Tells the order board that lists the row that it was chosen; given as the board makes it.
  void SetChosen(std::function<void(UITaskItem2*)> chosen) { chosen_ = std::move(chosen); }
  void Show(const materialConfig& material);

  void OnSelect(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mBar = nullptr;
  std::function<void(UITaskItem2*)> chosen_;
};
