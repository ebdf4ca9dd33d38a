#pragma once

#include <functional>

#include "Classes/UI/Hero/AttrLabels.h"

struct peopleInfo;

// A candidate as the adventurer it would be, and the button that takes it on.
class UIHeroRecruitSelect final : public Dialog<UIHeroRecruitSelect> {
  SCREEN(UIHeroRecruitSelect)
 public:
  // `hired`, if any, is called once the candidate is hired, before the dialog closes.
  void UpdateInfo(peopleInfo* candidate, std::function<void()> hired = {});

  // Takes the candidate on, or says why not.
  void Hire();
  // Also called by the tutorial.
  void OnSelect(Sender, Event) {
    engine::LogHandler("OnSelect");
    Hire();
  }
  void OnBack(Sender, Event) { Close(); }

 private:
  static constexpr int kTraits = 3;

  void Bind(Binder& b) override;
  void Leaving() override;
  void ShowTraits(const std::vector<int>& traits);

  Node* mHeroShow = nullptr;
  Label* mHeroLevel = nullptr;
  Label* mHeroName = nullptr;
  Label* mHeroType = nullptr;
  AttrLabels attributes_;
  std::array<Sprite*, 5> mStar{};
  std::array<Button*, kTraits> mGiftSkill{};
  std::array<Sprite*, kTraits> mGiftIcon{};
  peopleInfo* candidate_ = nullptr;
  std::function<void()> hired_;
};
