#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/Actions/WorldActions.h"
#include "Classes/UI/Common/Screen.h"

// The team being edited: nine slots in three groups, which are its lines in battle from the front
// to the back. It works on a draft of the team, which Save() writes back.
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

  // What the editor's button does for the adventurer, or for nobody (null).
  WorldActions::TeamChoice ChoiceFor(const Hero* hero) const;
  // Makes a join, a leave or a move in the draft, and shows it.
  void Make(WorldActions::TeamMove move, int heroId);
  // Whether the selected group has room. With `act` it also puts the adventurer there.
  bool Jion(int heroId, bool act);
  // The team a card shows on its badge: the edited team as it stands here, the others as they
  // are stored; UITeamHeroCard::kNoBadge for none.
  int BadgeTeam(int heroId) const;

  int CurTeamMemberCount() const;
  static int TeamMemberCount(int team);
  // -1 for an adventurer who is not in the team.
  int CurGroupIndex(int heroId) const;
  bool IsInSelectedGroup(int heroId) const;
  // Makes the button say that it joins, or moves to, the selected group.
  void UpdateJionBtn(Button* button, bool moving) const;

  // What the panel may show as the editor opens: its groups' grounds and join faces, and the
  // portraits and frames of every team's members.
  static std::vector<std::string> Pictures();

  // Page through the teams, first asking about unsaved changes.
  void AskThenTurn(int step);
  void OnLeft(Sender, Event) { AskThenTurn(-1); }
  void OnRight(Sender, Event) { AskThenTurn(1); }
  // Pages on by the step, if there is a team there.
  void Turn(int step);

 private:
  static constexpr int kEmpty = WorldActions::kEmptyPlace;
  static constexpr int kGroups = WorldActions::kLines;
  static constexpr int kGroupSize = WorldActions::kLineSize;
  static constexpr int kSlots = DataManager::kTeamSize;

  void Bind(Binder& b) override;

  void ClickSlot(int slot);
  void ShowSlots();
  static void RefreshEditor();

  std::array<Sprite*, kGroups> mBg{};
  std::array<Sprite*, kSlots> mQuality{};
  std::array<Sprite*, kSlots> mIcon{};
  Label* mTeamName = nullptr;
  int team_ = -1;
  int group_ = -1;
  WorldActions::Draft slots_;
};
