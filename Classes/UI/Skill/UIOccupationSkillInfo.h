#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

struct skillConfig;

// The class-skill screen's panel about one level: what it does, what its study takes, and what
// adventurers pay to learn it.
class UIOccupationSkillInfo final : public Screen<UIOccupationSkillInfo> {
  SCREEN(UIOccupationSkillInfo)
 public:
  void UpdateInfo(int skillId, int level);
  void UpdatePrice();
  // Given by the class-skill screen as it enters: the materials' details and the price question
  // open over it.
  void SetHost(Node* screen) { host_ = screen; }
  // Leaves the study button unpressable for that long.
  void HoldDevelop(float seconds);
  // The rules' price of the study button, as the panel shows it.
  const Quote& Price() const { return price_; }

  void OnDevelop(Sender, Event);
  void OnSetPirce(Sender, Event);

 private:
  // The hall, then two materials.
  static constexpr int kNeeds = 3;

  void Bind(Binder& b) override;
  void ShowNeeds();
  void ShowNeedInfo(int need);
  // Offers the study, or its end for diamonds, or says that the level is learned.
  void updateStduyBtn();

  Sprite* mIcon = nullptr;
  Label* mName = nullptr;
  Label* mLv = nullptr;
  ScrollView* mDescription = nullptr;
  Label* mText1 = nullptr;
  Label* mText2 = nullptr;
  Label* mStudyLv = nullptr;
  Label* mSetPirce = nullptr;
  std::array<Button*, kNeeds> mMIcon{};
  std::array<Label*, kNeeds> mMIconNum{};
  Node* mStudy = nullptr;
  Sprite* mCurrency = nullptr;
  Label* mNeedCoin = nullptr;
  Button* mDevelop = nullptr;
  Node* mComplete = nullptr;
  const skillConfig* row_ = nullptr;
  Quote price_;
  Node* host_ = nullptr;
};
