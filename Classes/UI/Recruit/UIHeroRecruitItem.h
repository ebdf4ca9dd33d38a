#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"

struct peopleInfo;

// One candidate's card on the recruitment screen.
class UIHeroRecruitItem final : public Screen<UIHeroRecruitItem> {
  SCREEN(UIHeroRecruitItem)
 public:
  // Opens the dialog of the card's candidate, who is not hired yet.
  using Open = std::function<void(UIHeroRecruitItem& card, peopleInfo& candidate)>;

  // The candidate lies in the town's list. With null the card lets go of the one it had.
  void UpdateInfo(peopleInfo* candidate);
  // Given by the recruitment screen as it enters.
  void SetOpen(Open open) { open_ = std::move(open); }

  // Opens the candidate's dialog over the recruitment screen.
  void ShowCandidate();
  // Also called by the tutorial.
  void OnClick(Sender, Event) {
    engine::LogHandler("OnClick");
    ShowCandidate();
  }

 private:
  void Bind(Binder& b) override;

  Sprite* mBg = nullptr;
  Sprite* mIcon = nullptr;
  Sprite* mColor = nullptr;
  Button* mBorder = nullptr;
  Node* mRecruitState = nullptr;
  std::array<Sprite*, 3> mTianFu{};
  peopleInfo* candidate_ = nullptr;
  Open open_;
};
