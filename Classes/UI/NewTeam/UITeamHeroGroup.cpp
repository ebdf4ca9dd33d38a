#include "Classes/UI/NewTeam/UITeamHeroGroup.h"

#include <algorithm>

#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/NewTeam/HeroTableView.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/UI/NewTeam/UITeam2.h"
#include "Classes/UI/NewTeam/UITeamSave.h"
#include "Classes/Util/Format.h"

void UITeamHeroGroup::Bind(Binder& b) {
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
  if (!DataManager::IsTeamIndex(team)) return;
  std::ranges::copy(DataManager::Instance().TeamSlots(team), slots_.begin());
  if (show) ShowSlots();
}

void UITeamHeroGroup::Save(int team) {
  const std::span<int> stored = DataManager::Instance().TeamSlots(team);
  if (stored.empty()) return;
  std::ranges::copy(slots_, stored.begin());
  DataManager::Instance().Save();
}

bool UITeamHeroGroup::IsNeedToSave() const {
  return !std::ranges::equal(slots_, DataManager::Instance().TeamSlots(team_));
}

void UITeamHeroGroup::ShowSlots() {
  for (int slot = 0; slot < kSlots; ++slot) {
    ShowPortrait(mQuality[slot], mIcon[slot],
                 EntityManager::Instance().GetEntityFromID(slots_[slot]));
  }
  UpdateLable(mTeamName, TeamName(team_));
  if (UITeam2* editor = UITeam2::Self()) {
    UpdateLable(editor->mMaxHeroCount, CurTeamMemberCount(), kMaxMembers);
  }
}

void UITeamHeroGroup::RefreshEditor() {
  if (UITeam2* editor = UITeam2::Self()) editor->UpdateBtnState(editor->CurrentHeroId());
}

void UITeamHeroGroup::DoSelectTeam(int team) {
  if (team == team_) return;
  team_ = team;
  Load(team, true);
  RefreshEditor();
}

void UITeamHeroGroup::DoSelectGroup(int group) {
  if (group == group_) return;
  group_ = group;
  for (int i = 0; i < kGroups; ++i) {
    mBg[i]->setScale(i == group ? 1.05f : 1.f);
    UpdateFrame(mBg[i], i == group ? "UI20084.png" : "UI20083.png");
  }
  RefreshEditor();
}

void UITeamHeroGroup::ClickSlot(int slot) {
  DoSelectGroup(slot / kGroupSize);
  HeroTableView* carousel = HeroTableView::Self();
  if (carousel && slots_[slot] != kEmpty) carousel->ShowHero(slots_[slot]);
}

void UITeamHeroGroup::Page(int step, Sender sender) {
  if (sender && IsNeedToSave()) {
    // Beside the panel rather than in it, so that the question covers the whole editor.
    parent()->addChild(UITeamSave::createNode(), 0, step);
    return;
  }
  if (!DataManager::IsTeamIndex(team_ + step)) return;
  DoSelectTeam(team_ + step);
  DoSelectGroup(0);
}

bool UITeamHeroGroup::Jion(int heroId, bool act) {
  if (group_ < 0 || group_ >= kGroups) return false;
  const std::span<int> line = std::span(slots_).subspan(group_ * kGroupSize, kGroupSize);
  const auto free = std::ranges::find(line, kEmpty);
  if (free == line.end()) return false;
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (act && hero) {
    if (hero->HasTeam()) hero->LeaveTeam();
    hero->hireTimer = Hero::kInPlayerTeam;
    *free = heroId;
    ShowSlots();
  }
  return true;
}

bool UITeamHeroGroup::Leave(int heroId, bool act) {
  if (group_ < 0 || CurGroupIndex(heroId) == -1) return false;
  if (!act) return true;
  if (Hero* hero = EntityManager::Instance().GetEntityFromID(heroId)) {
    if (hero->HasTeam()) hero->LeaveTeam();
    hero->hireTimer = 0.f;
  }
  std::ranges::replace(slots_, heroId, kEmpty);
  ShowSlots();
  return true;
}

int UITeamHeroGroup::CurTeamMemberCount() const {
  return kSlots - static_cast<int>(std::ranges::count(slots_, kEmpty));
}

int UITeamHeroGroup::TeamMemberCount(int team) {
  const std::span<int> stored = DataManager::Instance().TeamSlots(team);
  return static_cast<int>(std::ssize(stored) - std::ranges::count(stored, kEmpty));
}

int UITeamHeroGroup::CurGroupIndex(int heroId) const {
  const auto slot = std::ranges::find(slots_, heroId);
  if (heroId == kEmpty || slot == slots_.end()) return -1;
  return static_cast<int>(slot - slots_.begin()) / kGroupSize;
}

bool UITeamHeroGroup::IsInSelectedGroup(int heroId) const {
  return group_ != -1 && CurGroupIndex(heroId) == group_;
}

void UITeamHeroGroup::UpdateJionBtn(Button* button, bool moving) const {
  if (group_ < 0 || group_ >= kGroups) return;
  UpdateFrame(button, Helper::Format("nt203%.2d.png", 8 + group_));
  button->title().setText(caption((moving ? "team.move" : "team.join") + std::to_string(group_)));
}
