#pragma once

#include <vector>

#include "Classes/Config/RewardKind.h"
#include "Classes/UI/Common/Screen.h"

// Lists what a reward brought. The caller has granted it already.
class UIBoxDrop final : public Dialog<UIBoxDrop> {
  SCREEN(UIBoxDrop)
 public:
  // Opens the pop-up with the rewards whose amount is above 0. Null, with nothing opened, when
  // there are none.
  static UIBoxDrop* Show(std::vector<Reward> rewards, Node* parent = RunningScene());

  // A cell for each of them, whatever its amount.
  void ShowItems(const std::vector<Reward>& rewards);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  ScrollView* mContainer = nullptr;
};
