#pragma once

#include <array>
#include <string>

#include "Classes/UI/Common/Screen.h"

struct missonConfig;

// A mission's title and what it promises, as the offer and both result screens show them.
class MissionSummary {
 public:
  static constexpr int kRewards = 4;

  // Grades run from 1 to 5.
  static constexpr int kLowestGrade = 1;
  static constexpr int kHighestGrade = 5;
  // Shows the grade as a row of stars. A grade outside 1 to 5 changes nothing.
  static void ShowGrade(Sprite* stars, const missonConfig& mission);
  // The row of stars of a grade.
  static std::string GradePicture(int grade);

  void Bind(Binder& b);
  void Show(const missonConfig& mission);
  // Given a parent, also opens the reward's pop-up there.
  void ShowReward(const missonConfig& mission, int index, Node* popUpParent);

  Node* Frame() const { return mMissonName->parent(); }

 private:
  Label* mMissonName = nullptr;
  Label* mWordExp = nullptr;
  Label* mAdventurersExp = nullptr;
  Label* mAdventurersRp = nullptr;
  std::array<Sprite*, kRewards> mQuality{};
  std::array<Sprite*, kRewards> mIcon{};
  std::array<Label*, kRewards> mItemNum{};
};
