#pragma once

#include <array>

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/Screen.h"

// The team being edited: nine slots in three groups, which are its lines in battle from the front
// to the back. It works on a copy of the team, which Save() writes back.
class UITeamHeroGroup final : public Screen<UITeamHeroGroup> {
  SCREEN(UITeamHeroGroup)
 public:
  UITeamHeroGroup() { slots_.fill(kEmpty); }

  void Load(int team, bool show);
  void Save(int team);
  bool IsNeedToSave() const;

  int CurrentTeam() const { return team_; }
  void DoSelectTeam(int team);
  void DoSelectGroup(int group);

  // Whether the selected group has room, and whether the adventurer is in the team. With `act`
  // they also do it.
  bool Jion(int heroId, bool act);
  bool Leave(int heroId, bool act);

  int CurTeamMemberCount() const;
  static int TeamMemberCount(int team);
  bool IsMaxHero() const { return CurTeamMemberCount() >= kMaxMembers; }
  // -1 for an adventurer who is not in the team.
  int CurGroupIndex(int heroId) const;
  bool IsInSelectedGroup(int heroId) const;
  // Makes the button say that it joins, or moves to, the selected group.
  void UpdateJionBtn(Button* button, bool moving) const;

  // Page through the teams. With a sender they first ask about unsaved changes.
  void OnLeft(Sender sender, Event) { Page(-1, sender); }
  void OnRight(Sender sender, Event) { Page(1, sender); }

 private:
  static constexpr int kEmpty = -1;
  static constexpr int kMaxMembers = 5;
  static constexpr int kGroups = 3;
  static constexpr int kGroupSize = 3;
  static constexpr int kSlots = DataManager::kTeamSize;

  void Bind(Binder& b) override;

  void Page(int step, Sender sender);
  void ClickSlot(int slot);
  void ShowSlots();
  static void RefreshEditor();

  std::array<Sprite*, kGroups> mBg{};
  std::array<Sprite*, kSlots> mQuality{};
  std::array<Sprite*, kSlots> mIcon{};
  Label* mTeamName = nullptr;
  int team_ = -1;
  int group_ = -1;
  std::array<int, kSlots> slots_;
};
