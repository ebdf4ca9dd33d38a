/*
 * Edits a draft of one team: Load() copies the stored slots in, Make() and Jion() change them, and
 * Save() writes them back. Selecting a team or a group posts that the choice has changed, and
 * drawing the slots posts the member count, so the editor keeps up through events. AskThenTurn()
 * compares the draft with the stored team before paging, because loading another team overwrites
 * the draft. Team and group start at -1, so a team must be selected before the draft is compared
 * or saved.
 */
#include "Classes/UI/NewTeam/UITeamHeroGroup.h"

#include <algorithm>
#include <utility>

#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/NewTeam/TeamEvents.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/UI/NewTeam/UITeamHeroCard.h"
#include "Classes/UI/NewTeam/UITeamSave.h"
#include "Classes/Util/Format.h"

namespace {

std::string GroundPicture(bool chosen) {
  return chosen ? "UI20084.png" : "UI20083.png";
}

// The number is padded to two digits: group 0 gives nt20308.png and group 2 gives nt20310.png.
std::string JoinPicture(int group) {
  return Helper::Format("nt203%.2d.png", 8 + group);
}

}  // namespace

std::vector<std::string> UITeamHeroGroup::Pictures() {
  std::vector<std::string> pictures;
  for (const bool chosen : {false, true}) pictures.push_back(GroundPicture(chosen));
  for (int group = 0; group < kGroups; ++group) pictures.push_back(JoinPicture(group));
  for (int team = 0; team < DataManager::teamCount; ++team) {
    for (const int id : DataManager::Instance().TeamSlots(team)) {
      auto [frame, portrait] = PortraitPictures(EntityManager::Instance().GetEntityFromID(id));
      pictures.push_back(std::move(frame));
      pictures.push_back(std::move(portrait));
    }
  }
  return pictures;
}

void UITeamHeroGroup::Bind(Binder& b) {
  // The names skip mBg1, so the three grounds are bound one by one instead of as a numbered row.
  b.Member("mBg0", mBg[0]);
  b.Member("mBg2", mBg[1]);
  b.Member("mBg3", mBg[2]);
  b.Members("mQuality", mQuality);
  b.Members("mIcon", mIcon);
  b.Member("mTeamName", mTeamName);
  for (int slot = 0; slot < kSlots; ++slot) {
    b.Button("OnClick" + std::to_string(slot), [this, slot](Sender, Event) { ClickSlot(slot); });
  }
  for (int i = 0; i < kGroups; ++i) {
    b.Button("OnGroup" + std::to_string(i), [this, i](Sender, Event) { DoSelectGroup(i); });
  }
}

void UITeamHeroGroup::Load(int team, bool show) {
  // An index that is no team leaves the draft as it was.
  if (!DataManager::IsTeamIndex(team)) return;
  std::ranges::copy(DataManager::Instance().TeamSlots(team), slots_.begin());
  if (show) ShowSlots();
}

void UITeamHeroGroup::Save(int team) {
  WorldActions::SaveTeam(team, slots_);
}

bool UITeamHeroGroup::IsNeedToSave() const {
  // Compared place by place, so the same members in another order count as a change.
  return !std::ranges::equal(slots_, DataManager::Instance().TeamSlots(team_));
}

void UITeamHeroGroup::ShowSlots() {
  for (int slot = 0; slot < kSlots; ++slot) {
    ShowPortrait(mQuality[slot], mIcon[slot],
                 EntityManager::Instance().GetEntityFromID(slots_[slot]));
  }
  UpdateLable(mTeamName, TeamName(team_));
  engine::Events::instance().post(TeamEvent::kDraftShown, CurTeamMemberCount());
}

void UITeamHeroGroup::RefreshEditor() {
  engine::Events::instance().post(TeamEvent::kChoiceChanged);
}

void UITeamHeroGroup::DoSelectTeam(int team) {
  // Selecting the team already shown must not load it again, which would drop the edits in the
  // draft.
  if (team == team_) return;
  // Set before Load(), as drawing the slots reads it for the team's name.
  team_ = team;
  Load(team, true);
  RefreshEditor();
}

void UITeamHeroGroup::DoSelectGroup(int group) {
  if (group == group_) return;
  group_ = group;
  for (int i = 0; i < kGroups; ++i) {
    mBg[i]->setScale(i == group ? 1.05f : 1.f);
    UpdateFrame(mBg[i], GroundPicture(i == group));
  }
  RefreshEditor();
}

void UITeamHeroGroup::ClickSlot(int slot) {
  // Whole division gives the group: with three slots to a group, slot 7 is in group 2. An empty
  // slot still selects its group.
  DoSelectGroup(slot / kGroupSize);
  if (slots_[slot] != kEmpty) engine::Events::instance().post(TeamEvent::kSlotTapped, slots_[slot]);
}

void UITeamHeroGroup::AskThenTurn(int step) {
  if (!IsNeedToSave()) return Turn(step);
  // Beside the panel rather than in it, so that the question covers the whole editor.
  UITeamSave::Ask(parent(), this, [this, step](bool keep) {
    if (keep) {
      // Saved before the turn, which loads the next team over the draft.
      Save(CurrentTeam());
    } else {
      // Shown at once: on the first or last team no paging follows to draw the stored team.
      Load(CurrentTeam(), true);
    }
    Turn(step);
  });
}

void UITeamHeroGroup::Turn(int step) {
  // Paging stops at the first and the last team and does not wrap round.
  if (!DataManager::IsTeamIndex(team_ + step)) return;
  DoSelectTeam(team_ + step);
  DoSelectGroup(0);
}

WorldActions::TeamChoice UITeamHeroGroup::ChoiceFor(const Hero* hero) const {
  return WorldActions::ChoiceFor(team_, slots_, group_, hero);
}

void UITeamHeroGroup::Make(WorldActions::TeamMove move, int heroId) {
  // The slots are redrawn only if the result tests false; otherwise the panel stays as it is.
  if (!WorldActions::MakeMove(slots_, group_, heroId, move)) ShowSlots();
}

bool UITeamHeroGroup::Jion(int heroId, bool act) {
  // Room is checked before anything changes, so without `act` this is a pure question. The answer
  // tells of room, not of how the join went.
  if (!WorldActions::HasRoom(slots_, group_)) return false;
  if (act && !WorldActions::JoinLine(slots_, group_, heroId)) ShowSlots();
  return true;
}

int UITeamHeroGroup::BadgeTeam(int heroId) const {
  // The draft goes before the stored teams. With team 1 being edited, an adventurer taken out of
  // its draft but still stored there gets no badge, while one stored in team 2 shows team 2.
  if (CurGroupIndex(heroId) != -1) return team_;
  const int stored = DataManager::Instance().GetTeamIndex(heroId);
  return stored == team_ || stored == -1 ? UITeamHeroCard::kNoBadge : stored;
}

int UITeamHeroGroup::CurTeamMemberCount() const {
  return WorldActions::MemberCount(slots_);
}

int UITeamHeroGroup::TeamMemberCount(int team) {
  const std::span<int> stored = DataManager::Instance().TeamSlots(team);
  // Counts the stored team, not the draft: nine slots with seven empty make two members.
  return static_cast<int>(std::ssize(stored) - std::ranges::count(stored, kEmpty));
}

int UITeamHeroGroup::CurGroupIndex(int heroId) const {
  return WorldActions::LineOf(slots_, heroId);
}

bool UITeamHeroGroup::IsInSelectedGroup(int heroId) const {
  // Without the first test, an adventurer in no line (-1) would match when no group is selected
  // (-1).
  return group_ != -1 && CurGroupIndex(heroId) == group_;
}

void UITeamHeroGroup::UpdateJionBtn(Button* button, bool moving) const {
  if (group_ < 0 || group_ >= kGroups) return;
  UpdateFrame(button, JoinPicture(group_));
  // The caption's key ends in the group's number, such as team.move1 for a move to group 1.
  button->title().setText(caption((moving ? "team.move" : "team.join") + std::to_string(group_)));
}
