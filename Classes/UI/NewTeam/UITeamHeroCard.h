#pragma once

#include <string>
#include <vector>

#include "Classes/UI/Common/Screen.h"

// One adventurer in the team editor's carousel.
class UITeamHeroCard final : public Screen<UITeamHeroCard> {
  SCREEN(UITeamHeroCard)
 public:
  static constexpr int kNoBadge = -1;
  // The scale of the adventurer's figure on the card.
  static constexpr float kFigureScale = 0.4f;

  // The badge shows the team given, or nothing for kNoBadge.
  void Load(int heroId, int badgeTeam);
  // Refreshes the team badge and what the adventurer is busy with.
  void UpdateCardState(int heroId, int badgeTeam);
  // Every picture a card may show but its figure: its layout's, each team's badge and the marks
  // of what an adventurer is busy with.
  static std::vector<std::string> Pictures();

 private:
  void Bind(Binder& b) override;

  Node* mHeroNode = nullptr;
  Label* mName = nullptr;
  Sprite* mState = nullptr;
  Sprite* mState1 = nullptr;
};
