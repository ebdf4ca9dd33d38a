/*
 * Draws one team's row in the dispatch dialog and reports to the dialog when that row is selected.
 * UpdateState runs on entering and then every second: it sets the picture of a locked or absent
 * team, then has UpdateInfo refresh the portraits. UpdateInfo posts kTeamChosen only from the
 * selected row, so the dialog's fee and button are brought up to date by the same timer. Editing a
 * team also selects its row.
 */
#include "Classes/UI/Misson/UIMissonGarrison.h"

#include <algorithm>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/NewTeam/HeroActionOffer.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/UI/NewTeam/UITeam2.h"
#include "Classes/Util/Format.h"

namespace {

// Names the town-hall level that opens the team, if any does.
std::string LockPicture(int team) {
  // The lowest level whose team count exceeds the index is the one that opens the team. If level 4
  // is the first to give three teams, team 2 shows UI10031.png, from 27 + 4.
  for (int level = 2; level <= 10; ++level) {
    if (DataHelper::GetTeamCount(level) > team) return Helper::Format("UI100%d.png", 27 + level);
  }
  return "team_locked.png";
}

const char* StateButtonPicture(HeroStatus status) {
  if (status == HeroStatus::Fighting) return "mxz_s1.png";
  return status == HeroStatus::Resting ? "mxz_s3.png" : "mxz_s2.png";
}

}  // namespace

UIMissonGarrison* UIMissonGarrison::createNode(int team) {
  UIMissonGarrison* row = createNode();
  row->team_ = team;
  row->setTag(team);
  return row;
}

void UIMissonGarrison::Bind(Binder& b) {
  b.Member("mClickBtn", mClickBtn);
  b.Member("mCompileButton", mCompileButton);
  b.Member("mCompileLabel", mCompileLabel);
  b.Member("mState", mState);
  b.Members("mQuality", mQuality);
  b.Members("mHero", mHero);
  b.Members("mHeroSt", mHeroSt);
  b.Members("mGuanZhu", mGuanZhu);
  b.LoggedButton("OnClick", &UIMissonGarrison::OnClick);
  b.LoggedButton("OnEdit", &UIMissonGarrison::OnEdit);
  for (int i = 0; i < kPortraits; ++i) {
    b.Button("OnHeroSt" + std::to_string(i), [this, i](Sender, Event) {
      // The id is read at the press, because UpdateInfo rewrites memberIds_ whenever the team
      // changes.
      OnHeroStClick(memberIds_[i]);
      Select();
    });
  }
}

void UIMissonGarrison::Entered() {
  UpdateLable(mCompileLabel, TeamName(team_));
  UpdateState();
  schedule("mState", 1.f, [this] { UpdateState(); });
}

bool UIMissonGarrison::IsLocked() const {
  // At least one team counts as open: with a count of 0 the limit is still 1, so team 0 is never
  // locked.
  return team_ >= std::max(DataHelper::GetOpenTeamCount(), 1);
}

bool UIMissonGarrison::ShowsTeamPicture() const {
  return mState->isVisible();
}

void UIMissonGarrison::UpdateState() {
  const int errand = Dispatch::Errand(team_);
  // Zero means the team has no errand. This visibility is also the answer of ShowsTeamPicture,
  // which the dialog reads on kTeamChosen, so it has to be settled before UpdateInfo posts that
  // event.
  mState->setVisible(IsLocked() || errand != 0);
  // Whoever joined a team that is not open would be put out of it again on the next load.
  mCompileButton->setVisible(!IsLocked());
  if (IsLocked()) {
    UpdateFrame(mState, LockPicture(team_));
  } else if (errand != 0) {
    UpdateFrame(mState, errand > 0 ? "UI10004.png" : "ui_gj_yzz.png");
  }
  UpdateInfo(team_);
}

void UIMissonGarrison::UpdateInfo(int team) {
  const std::vector<Hero*> members = Dispatch::Members(team);
  for (int i = 0; i < kPortraits; ++i) {
    // Portraits beyond the team's size get a null hero: a team of three fills 0 to 2, while 3 and
    // 4 lose their favourite mark and state button and hold kNoTag.
    const Hero* hero = i < std::ssize(members) ? members[i] : nullptr;
    const HeroStatus status = hero ? hero->HeroState() : HeroStatus::Free;
    ShowPortrait(mQuality[i], mHero[i], hero);
    mGuanZhu[i]->setVisible(hero && hero->favourite > 0);
    memberIds_[i] = hero ? hero->ID() : kNoTag;
    mHeroSt[i]->setVisible(status != HeroStatus::Free);
    if (status != HeroStatus::Free) UpdateFrame(mHeroSt[i], StateButtonPicture(status));
  }
  if (Self() == this) engine::Events::instance().post(MapEvent::kTeamChosen, team);
}

void UIMissonGarrison::OnClick(Sender, Event) {
  Select();
}

void UIMissonGarrison::Select() {
  // The row selected before gets its plain plate back while Self() still points to it.
  if (Self()) UpdateFrame(Self()->mClickBtn, "UI10006.png");
  BecomeSelf();
  UpdateFrame(mClickBtn, "UI10015.png");
  // Must follow BecomeSelf, as only the selected row posts kTeamChosen.
  UpdateInfo(team_);
}

void UIMissonGarrison::EditTeam() {
  if (EntityManager::Instance().GetCount() < 1) return UITextTip::ShowTip(TextCode::NoHeroes);
  // The editor covers the whole map, and closes with it.
  Node* map = Map();
  if (!map || UITeam2::Self()) return;
  UITeam2::Open(map, team_);
  Select();
}

void UIMissonGarrison::OnHeroStClick(int heroId) {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  // Over the whole map, since the list would clip it.
  Node* map = Map();
  if (!hero || !map) return;
  // The answer may come after the row has gone, so the callback holds it weakly and updates it
  // only while it is running.
  OfferHeroAction(*hero, map, [row = engine::Weak(this)] {
    if (row.running()) row.get()->UpdateState();
  });
}
