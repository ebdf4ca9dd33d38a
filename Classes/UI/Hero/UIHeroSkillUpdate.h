#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

class Hero;

// Offers an adventurer up to three talents, of which a talent point buys one.
class UIHeroSkillUpdate final : public Dialog<UIHeroSkillUpdate> {
  SCREEN(UIHeroSkillUpdate)
 public:
  // Whether the dialog closes when no talent point is left, as it does after a study.
  enum class WhenSpent { kStayOpen, kClose };
  void UpdateInfo(Hero* hero, WhenSpent whenSpent);

  void OnRefresh(Sender, Event);
  void OnStudy(Sender, Event);
  void OnBack(Sender, Event);

 private:
  static constexpr int kCards = 3;
  static constexpr int kNoCard = -1;

  void Bind(Binder& b) override;
  void Leaving() override;
  void ShowCard(int card, const Hero& hero);
  void Choose(int card);
  // Holds the card's description.
  Node* InfoPanel(int card) const;
  Hero* Student() const;
  // Closes, and has the talent page show what was studied.
  void Leave();

  std::array<Node*, kCards> mCard{};
  std::array<Sprite*, kCards> mBorder{};
  std::array<Sprite*, kCards> mIcon{};
  std::array<Label*, kCards> mName{};
  std::array<Label*, kCards> mLv{};
  std::array<Label*, kCards> mInfo{};
  Button* mRefresh = nullptr;
  Button* mStudy = nullptr;
  // The layout's own line, never written.
  Label* mText = nullptr;
  Label* mNeedDiamond = nullptr;
  Label* mSkillPoint = nullptr;
  int heroId_ = -1;
  // The price of a new offer as shown, which Refresh pays.
  Quote price_;
  int chosen_ = kNoCard;
};
