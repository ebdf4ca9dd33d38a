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
  // Lists everybody again, as at the start of a run.
  static void ForgetLikedOnly() { s_likedOnly = false; }

  // Shows or hides the options.
  void OnSortFun(Sender, Event);
  void OnLike(Sender, Event);

 private:
  static constexpr int kOptions = 5;

  void Bind(Binder& b) override;
  void Entered() override;

  void ShowLikedOnly();
  void Apply();

  Node* mSortBg = nullptr;
  Sprite* mSortDir = nullptr;
  Button* mLike = nullptr;
  std::array<Sprite*, kOptions> mNam{};
  std::array<Sprite*, kOptions> mQuality{};
  int class_ = kAny;
  int quality_ = kAny;
  // Holds for every choice, so that the like button never says other than what the list shows.
  static inline bool s_likedOnly = false;
};
