#pragma once

#include "Classes/Config/RewardKind.h"
#include "Classes/Services/SignIn.h"
#include "Classes/UI/Common/Screen.h"

// The seven cards of the daily sign-in.
class UISign final : public Dialog<UISign> {
  SCREEN(UISign)
 public:
  void OnBack(Sender, Event) { Close(); }
  // Opens the redeem pad.
  void OnTreasure(Sender, Event);

  // The cards' rewards.
  void UpdateUI0();
  // Which cards are claimed, and which is due.
  void UpdateUI1();
  // Claims a card, counted from 0, when it is the one due today.
  void UpdateData(int card);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  std::array<Sprite*, SignIn::kCards> mDay{};
  std::array<Sprite*, SignIn::kCards> mAward{};
  std::array<Label*, SignIn::kCards> mName{};
  std::array<Sprite*, SignIn::kCards> mCan{};
};

namespace Helper {

// Shows a reward as a picture with the given words. A kind with no picture keeps the old one.
void UpdateSp(Sprite* picture, Label* label, const Reward& reward, std::string_view words);

}  // namespace Helper
