/*
 * Draws one team as a row of five slots, the leader first, and redraws it every second from the
 * heroes as they are. Show sets the team, and Refresh fills the slots and then calls ShowWait and
 * Highlight. Each slot keeps its hero's id, by which Highlight finds the one to frame and OnInfo
 * tells listeners who was tapped.
 */
#include "Classes/UI/Scene/UIPlazaListItem.h"

#include <algorithm>

#include "Classes/Config/Tuning.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

bool UIPlazaListItem::IsGathering(const Hero& leader) {
  constexpr std::size_t kMembersOfFullTeam = 4;
  // Three members at the plaza still count as gathering; four do not, nor does a team in any other
  // place.
  return leader.Location() == location_type::Plaza && leader.memberIds.size() < kMembersOfFullTeam;
}

void UIPlazaListItem::Bind(Binder& b) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const std::string number = std::to_string(i);
    b.Member("mHero" + number, slots_[i].node);
    b.Member("mQuality" + number, slots_[i].tile.quality);
    b.Member("mIcon" + number, slots_[i].tile.portrait);
    b.Member("mType" + number, slots_[i].tile.type);
    b.Member("mGuanZhu" + number, slots_[i].favourite);
  }
  b.Member("mBg", mBg);
  b.Member("mBar", mBar);
  b.Member("mLeader", mLeader);
  b.Member("mPicked", mPicked);
  b.Member("mTime", mTime);
  b.Member("mPlace", mPlace);
  b.LoggedButton("OnInfo", &UIPlazaListItem::OnInfo);
}

void UIPlazaListItem::Entered() {
  schedule("m_squareTime", 1, [this] { Refresh(); });
}

void UIPlazaListItem::Show(int leaderId) {
  leaderId_ = leaderId;
  Refresh();
}

void UIPlazaListItem::Refresh() {
  Hero* leader = EntityManager::Instance().GetEntityFromID(leaderId_);
  // A row whose leader is gone hides itself but keeps its timer, and shows again once the id finds
  // a hero.
  setVisible(leader != nullptr);
  if (!leader) return;

  std::vector<Hero*> team = leader->Members();
  team.insert(team.begin(), leader);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    const Hero* hero = i < team.size() ? team[i] : nullptr;
    // Cleared to -1 before an empty slot is skipped, or a departed member could still be found by
    // id.
    slot.heroId = hero ? hero->ID() : -1;
    slot.node->setVisible(hero != nullptr);
    if (!hero) continue;
    slot.tile.Show(*hero);
    slot.favourite->setVisible(hero->favourite > 0);
  }
  UpdateFrame(mLeader, leader->IsEmployed() ? "gc_dz2.png" : "gc_dz.png");
  ShowWait(*leader);
  // Members may have changed slots, so the frame is placed anew.
  Highlight(pickedId_);
}

void UIPlazaListItem::ShowWait(const Hero& leader) {
  const int seconds = static_cast<int>(leader.squareTime);
  // A full team, or one whose wait is over, is not shown as waiting for a second as the list opens.
  const bool waiting = IsGathering(leader) && seconds > 0;
  UpdateFrame(mBg, waiting ? "gc_zd.png" : "gc_zd2.png");
  mBar->parent()->setVisible(waiting);
  // The bar grows as the wait runs down: with a quarter of World.SquareTime left it stands at
  // 0.75.
  UpdateBar(mBar, 1 - leader.squareTime / Tuning::Float("World.SquareTime"_tuning));
  UpdateTime(mTime, seconds);
  mPlace->setText(waiting ? caption("plaza.gathering") : leader.PositionText());
}

void UIPlazaListItem::Highlight(int heroId) {
  pickedId_ = heroId;
  const auto picked = std::ranges::find(slots_, heroId, &Slot::heroId);
  // Empty slots hold -1 as well, so without the first test having no pick would frame an empty
  // slot.
  mPicked->setVisible(heroId != -1 && picked != slots_.end());
  if (mPicked->isVisible()) mPicked->setPosition(picked->node->boundingBox().center());
}

void UIPlazaListItem::OnInfo(Sender sender, Event) {
  // The slot is known by the button's parent, so the button has to sit directly under the slot's
  // node.
  const auto slot = std::ranges::find(slots_, sender.node()->parent(), &Slot::node);
  if (slot == slots_.end()) return;
  engine::Events::instance().post(TownEvent::kPlazaHeroPicked, slot->heroId);
}
