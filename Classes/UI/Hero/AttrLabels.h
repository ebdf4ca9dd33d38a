#pragma once

#include "Classes/FSM/HeroAttr.h"
#include "Classes/UI/Common/Screen.h"

// A label for each of the six attributes.
class AttrLabels {
 public:
  static constexpr std::size_t kCount = 6;
  // In the order of the labels.
  static constexpr std::array<int HeroAttr::*, kCount> kFields{
      &HeroAttr::attack,       &HeroAttr::magicAttack, &HeroAttr::defence,
      &HeroAttr::magicDefence, &HeroAttr::maxHp,       &HeroAttr::restore};

  // Binds "mAtk", "mMAtk", "mDef", "mMDef", "mHp" and the recovery's name, each with the suffix.
  void Bind(Binder& b, const std::string& suffix, const char* recovery = "mRecover");

  void Show(const HeroAttr& attr) const;
  // Each difference with its sign, in green or red.
  void ShowChange(const HeroAttr& from, const HeroAttr& to) const;
  void Clear() const;

  Label* operator[](std::size_t index) const { return labels_[index]; }

 private:
  std::array<Label*, kCount> labels_{};
};
