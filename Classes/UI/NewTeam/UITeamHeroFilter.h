#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// Narrows the team editor's carousel to one class, one quality or the favourites.
class UITeamHeroFilter final : public Screen<UITeamHeroFilter> {
  SCREEN(UITeamHeroFilter)
 public:
  static constexpr int kAny = -1;

  // Choosing the chosen option again clears it.
  void UpdateTypeCheck(int option);
  void UpdateQualityCheck(int option);

  // The options chosen, kAny for none.
  int ClassChosen() const { return class_; }
  int QualityChosen() const { return quality_; }
  // Favourites only: one choice for the whole run of the game, kept from one opening to the next.
  static bool LikedOnly() { return s_likedOnly; }

  // Shows or hides the options.
  void OnSortFun(Sender, Event);
  void OnLike(Sender, Event);

 private:
  static constexpr int kOptions = 5;

  void Bind(Binder& b) override;

  // The list is rebuilt with the favourites only when they are asked for.
  void Apply(bool likedOnly);

  Node* mSortBg = nullptr;
  Sprite* mSortDir = nullptr;
  Button* mLike = nullptr;
  std::array<Sprite*, kOptions> mNam{};
  std::array<Sprite*, kOptions> mQuality{};
  int class_ = kAny;
  int quality_ = kAny;
  // Only a press of the like button narrows the list to the favourites: choosing a class or a
  // quality, and the editor's opening, show everybody of that choice again. The choice itself
  // stays as it is, so the next press turns it round, whatever the button's face shows.
  static inline bool s_likedOnly = false;
};
