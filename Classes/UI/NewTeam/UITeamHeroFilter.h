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
  bool LikedOnly() const { return likedOnly_; }

  // Shows or hides the options.
  void OnSortFun(Sender, Event);
  void OnLike(Sender, Event);

 private:
  static constexpr int kOptions = 5;

  void Bind(Binder& b) override;

  void Apply();

  Node* mSortBg = nullptr;
  Sprite* mSortDir = nullptr;
  Button* mLike = nullptr;
  std::array<Sprite*, kOptions> mNam{};
  std::array<Sprite*, kOptions> mQuality{};
  int class_ = kAny;
  int quality_ = kAny;
  // Lives with the panel and holds for every choice, so that the like button never says other than
  // what the list shows: each opening starts with it off, as the button's face does.
  bool likedOnly_ = false;
};
