/*
 * Lists the town's teams by their leaders and shows one picked hero in detail, to be followed or
 * recalled. A tap on a row comes back as kPlazaHeroPicked and leads to UpdateInfo, which stores
 * the pick, reloads the rows and fills the panel. Only the hero's id is kept, so later steps look
 * the hero up again through Picked and must allow for null. Following and an accepted recall end
 * in ClosePlaza, while an answered recall question removes the list's parent.
 */
#include "Classes/UI/Scene/UIPlazaList.h"

#include <fmt/format.h>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/UI/Common/ClosingTouch.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/UIPlazaListItem.h"
#include "Classes/UI/Town/TownEvents.h"

namespace {

struct DetailAttribute {
  const char* members;
  int HeroAttr::*value;
};
// Entry i names the two labels bound to attributes_[i] and the value shown in them, so the two
// arrays must keep the same length.
constexpr DetailAttribute kDetailAttributes[] = {
    {"mHp", &HeroAttr::maxHp},          {"mAtk", &HeroAttr::attack},
    {"mDef", &HeroAttr::defence},       {"mMAtk", &HeroAttr::magicAttack},
    {"mMDef", &HeroAttr::magicDefence}, {"mRecover", &HeroAttr::restore},
};

// Gives 0 for an empty slot, which ShowEquipment takes as nothing to draw.
int ItemWorn(const Hero& hero, int slot) {
  const auto worn = hero.equipment.find(slot);
  return worn == hero.equipment.end() ? 0 : worn->second;
}

}  // namespace

void UIPlazaList::Bind(Binder& b) {
  SidePanel::Bind(b);
  b.Member("mInfoBg", mInfoBg);
  b.Member("mPickHint", mPickHint);
  b.Member("mName", mName);
  b.Member("mLv", mLv);
  b.Member("mTarget", mTarget);
  b.Member("mPosition", mPosition);
  b.Member("mDelTeam", mDelTeam);
  b.Members("mIcon", mIcon);
  for (std::size_t i = 0; i < attributes_.size(); ++i) {
    b.Members(kDetailAttributes[i].members, attributes_[i]);
  }
  HeroDisplay::BindSeries(b, "OnEquInfo", std::ssize(mIcon),
                          [this](int slot) { ShowEquInfo(slot); });
  b.LoggedButton("OnTrace", &UIPlazaList::OnTrace);
  b.LoggedButton("OnDelTeam", &UIPlazaList::OnDelTeam);
}

void UIPlazaList::Entered() {
  SidePanel::Entered();
  LoadItems();
  // The event carries the hero's id; if no such hero is left, UpdateInfo gets null and the old
  // pick stays.
  listen(TownEvent::kPlazaHeroPicked, [this](const EventData& hero) {
    UpdateInfo(EntityManager::Instance().GetEntityFromID(hero.number));
  });
  listen(TownEvent::kRecallAnswered, [this](const EventData&) {
    parent()->removeFromParent();
    HoldRestOfClosingTap();
  });
}

void UIPlazaList::LoadItems() {
  mInfoBg->setVisible(false);
  // Mends a panel that stood empty till an adventurer was picked: it says what fills it.
  mPickHint->setVisible(true);
  leaderIds_.clear();
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (!hero->IsLeader()) continue;
    const bool first = UIPlazaListItem::IsGathering(*hero);
    // Gathering teams go in at the front and the rest at the back, so the gathering ones end up in
    // reverse order: leaders 1 (gathering), 2 (full) and 3 (gathering) are listed as 3, 1, 2.
    leaderIds_.insert(first ? leaderIds_.begin() : leaderIds_.end(), id);
  }
  SetRows<UIPlazaListItem>([this] { return std::ssize(leaderIds_); },
                           [this](UIPlazaListItem& row, int index) {
                             row.Show(leaderIds_[index]);
                             // Comes after Show, which redraws the row with the pick it held
                             // before.
                             row.Highlight(pickedId_);
                           });
}

Hero* UIPlazaList::Picked() const {
  return EntityManager::Instance().GetEntityFromID(pickedId_);
}

void UIPlazaList::UpdateInfo(Hero* hero) {
  if (!hero) return;
  // Set ahead of the reload, because the row filler reads it for the highlight.
  pickedId_ = hero->ID();
  mContainer->reload();
  mInfoBg->setVisible(true);
  mPickHint->setVisible(false);
  mName->setText(hero->GetName());
  UpdateLable(mLv, hero->level);
  mTarget->setText(Hero::ClassString(hero->classId));
  ShowAttributes(*hero);
  ShowEquipment(*hero);
  ShowWhereabouts();
  // The place and the recall button change as the hero moves; the rest of the panel is drawn once
  // for each pick.
  schedule("mPosition", 3, [this] { ShowWhereabouts(); });
}

void UIPlazaList::ShowAttributes(Hero& hero) {
  const HeroAttr bare = HeroPreview::Bare(hero);
  const HeroAttr equipped = HeroPreview::Equipped(hero);
  for (std::size_t i = 0; i < attributes_.size(); ++i) {
    const auto value = kDetailAttributes[i].value;
    UpdateLable(attributes_[i][0], bare.*value);
    // An attack of 40 bare and 55 equipped is shown as 40 and a gain of 15.
    UpdateAttrLable(attributes_[i][1], equipped.*value - bare.*value);
  }
}

void UIPlazaList::ShowEquipment(const Hero& hero) {
  for (int slot = 0; slot < std::ssize(mIcon); ++slot) {
    const int item = ItemWorn(hero, slot);
    // The icon lies inside this frame, so hiding the frame for an empty slot hides the icon too.
    Sprite* frame = mIcon[slot]->ancestor<Sprite>();
    frame->setVisible(item > 0);
    if (item <= 0) continue;
    UpdateFrame(frame, fmt::format("p_{}s.png", ItemQualityOf(item)));
    UpdateFrame(mIcon[slot], fmt::format("{}.png", ItemRowOf(item)));
  }
}

void UIPlazaList::ShowWhereabouts() {
  const Hero* hero = Picked();
  // The timer can tick after the hero is gone, and then the last text stays.
  if (!hero) return;
  mPosition->setText(hero->PositionText());
  mDelTeam->setVisible(hero->GetBattleStateId() != -1 || IsOutOfTown(hero->Location()));
}

void UIPlazaList::ShowEquInfo(int slot) {
  HeroDisplay::ShowWornInfo(this, Picked(), slot);
}

void UIPlazaList::ClosePlaza() {
  // Held apart from the list, which may be gone once it has closed.
  const std::function<void()> closePlaza = closePlaza_;
  Close();
  if (closePlaza) closePlaza();
  // Mends the second touch of a quick double tap on Recall or Follow opening what lay beneath the
  // square, such as the hotel from the bottom menu.
  HoldRestOfClosingTap();
}

void UIPlazaList::OnTrace(Sender, Event) {
  // Looked up before closing, since pickedId_ belongs to a list that may be gone afterwards.
  Hero* hero = Picked();
  ClosePlaza();
  if (hero) Follow(*hero);
}

void UIPlazaList::OnDelTeam(Sender, Event) {
  Hero* hero = Picked();
  if (!hero) return ClosePlaza();
  // An expedition is not broken off without a question, whose Yes closes the plaza.
  const bool asks = hero->IsOnExpedition();
  // No refusal means the team is called back and the plaza closes. A refusal on an expedition
  // leaves all as it is, and kRecallAnswered does the closing; any other refusal keeps the list
  // open and shows why.
  const Refusal why = TownActions::RecallTeam(hero->ID(), TownActions::Expedition::kAskFirst,
                                              TownActions::QuoteRecall(hero->ID()));
  if (!why) {
    ClosePlaza();
  } else if (!asks) {
    // Closing the plaza as if the team were called back would hide that the town cannot pay.
    ShowWhereabouts();
    UITextTip::Show(why);
  }
}
