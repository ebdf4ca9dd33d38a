#pragma once

#include <array>
#include <functional>

#include "Classes/UI/Common/Screen.h"

// One team in the dispatch dialog, given by the dialog that lists it; its tag is its place in the
// list, which is the team's number too. Self() is the selected row: the last one, until the player
// taps another.
class UIMissonGarrison final : public Screen<UIMissonGarrison> {
  SCREEN(UIMissonGarrison)
 public:
  using Screen::createNode;
  static UIMissonGarrison* createNode(int team);
  int Team() const { return team_; }
  void UpdateState();
  void UpdateInfo(int team);
  // Given by the dispatch dialog: the world map that it stands on, or null.
  void SetMap(std::function<Node*()> map) { map_ = std::move(map); }

  // The picture of a team that is out, or that the town hall has not opened yet.
  bool ShowsTeamPicture() const;

  void OnClick(Sender, Event);
  // Marks the row as the chosen one, and tells the dialog.
  void Select();
  // Opens the team editor on this team.
  void EditTeam();
  void OnEdit(Sender, Event) { EditTeam(); }
  // Offers to recall, wake or revive the member with this id.
  void OnHeroStClick(int heroId);

 private:
  static constexpr int kPortraits = 5;

  void Bind(Binder& b) override;
  void Entered() override;

  bool IsLocked() const;

  Node* Map() const { return map_ ? map_() : nullptr; }

  int team_ = 0;
  std::function<Node*()> map_;
  // The ids of the members whose portraits show, in their order; kNoTag where there is none.
  std::array<int, kPortraits> memberIds_{};
  Button* mClickBtn = nullptr;
  Button* mCompileButton = nullptr;
  Label* mCompileLabel = nullptr;
  Sprite* mState = nullptr;
  std::array<Sprite*, kPortraits> mQuality{};
  std::array<Sprite*, kPortraits> mHero{};
  std::array<Button*, kPortraits> mHeroSt{};
  std::array<Sprite*, kPortraits> mGuanZhu{};
};
