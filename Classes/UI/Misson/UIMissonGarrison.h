#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// One team in the dispatch dialog. Its tag is the team, and Self() is the selected row: the last
// one, until the player taps another.
class UIMissonGarrison final : public Screen<UIMissonGarrison> {
  SCREEN(UIMissonGarrison)
 public:
  void UpdateState();
  void UpdateInfo(int team);

  // The picture of a team that is out, or that the town hall has not opened yet.
  bool ShowsTeamPicture() const;

  void OnClick(Sender, Event);
  // Marks the row as the chosen one, and tells the dialog.
  void Select();
  // Opens the team editor on this team.
  void EditTeam();
  void OnEdit(Sender, Event) { EditTeam(); }
  // Offers to recall, wake or revive the member with this id (a portrait's tag).
  void OnHeroStClick(int heroId);

 private:
  static constexpr int kPortraits = 5;

  void Bind(Binder& b) override;
  void Entered() override;

  bool IsLocked() const;

  Button* mClickBtn = nullptr;
  Button* mCompileButton = nullptr;
  Label* mCompileLabel = nullptr;
  Sprite* mState = nullptr;
  std::array<Sprite*, kPortraits> mQuality{};
  std::array<Sprite*, kPortraits> mHero{};
  std::array<Button*, kPortraits> mHeroSt{};
  std::array<Sprite*, kPortraits> mGuanZhu{};
};
