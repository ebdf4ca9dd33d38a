/*
 * Shows one resident's profile with a scrolling stack of story cards, and keeps both up to date
 * through events. LoadItems rebuilds everything for a resident, while an experience event for that
 * resident refreshes the header and the cards in place. A card that is toggled posts its story id,
 * and DoMove then folds the others and stacks them all again. Step picks the neighbour in the
 * profile table and goes back through LoadItems.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage3_2.h"

#include "Classes/Config/NpcTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Pokedex/BookEvents.h"
#include "Classes/UI/Pokedex/UIPokekdexPage3_2Item.h"
#include "Classes/Util/Format.h"
#include "engine/widgets/ScrollView.h"

void UIPokekdexPage3_2::Bind(Binder& b) {
  b.Member("mBackdrop", mBackdrop);
  b.Member("mName", mName);
  b.Member("mIcon", mIcon);
  b.Member("mLeft", mLeft);
  b.Member("mRight", mRight);
  b.Member("mText1", mText1);
  b.Member("mText2", mText2);
  b.Member("mText3", mText3);
  b.Member("mContainer", mContainer);
  b.LoggedButton("OnBack", &UIPokekdexPage3_2::OnBack);
  b.LoggedButton("OnLeft", &UIPokekdexPage3_2::OnLeft);
  b.LoggedButton("OnRight", &UIPokekdexPage3_2::OnRight);
}

void UIPokekdexPage3_2::Entered() {
  listen(BookEvents::kStoryToggled, [this](const EventData& story) {
    // The number posted is a story id, which the cards carry as their tag; an id with no card here
    // is passed over.
    const auto card = std::ranges::find(cards_, story.number, &Node::tag);
    if (card != cards_.end()) DoMove(*card);
  });
  listen(kNpcExpEvent, [this](const EventData& npc) {
    if (npc.number != npc_) return;
    // Mends a header whose level stayed behind while the cards of the new level unlocked.
    UpdateInfo(npc_);
    for (UIPokekdexPage3_2Item* card : cards_) card->UpdateInfo(npc_, card->tag());
  });
}

void UIPokekdexPage3_2::UpdateInfo(int npc) {
  npc_ = npc;
  const npcinfoConfig& profile = npcinfoConfigMgr::Instance().Get(npc);
  mName->setText(profile.name);
  UpdateFrame(mIcon, Helper::Format("ui_tj_npc%d_2.png", npc));
  mText1->setText(profile.age);
  UpdateLable(mText2, profile.levelFormat, UIPokekdexPage3_2Item::LevelOf(npc));
  mText3->setText(profile.workplace);
}

void UIPokekdexPage3_2::LoadItems(int npc, Setting setting) {
  const bool single = setting == Setting::kAlone;
  UpdateInfo(npc);
  mBackdrop->setVisible(single);
  mLeft->setVisible(!single);
  mRight->setVisible(!single);

  // The list holds plain pointers to the container's children, so it is emptied together with
  // them.
  cards_.clear();
  mContainer->removeAllChildren();
  for (const auto& [storyId, unlock] : storyConfigMgr::Instance().Get(npc)) {
    cards_.emplace_back(UIPokekdexPage3_2Item::Open(mContainer))->UpdateInfo(npc, storyId);
  }
  StackCards();
  mContainer->scrollToStart();
}

void UIPokekdexPage3_2::StackCards() {
  constexpr float kGap = 8.f;
  float height = 0.f;
  for (const Node* card : cards_) height += card->size().height + kGap;
  // Stacking runs down from the top of the content, which is at least as high as the view so that
  // a short stack starts at the view's top. Two cards 100 high need 216; in a view of 400 they
  // land at y = 300 and 192.
  float y = std::max(height, mContainer->size().height);
  mContainer->setContentSize({mContainer->size().width, y});
  for (Node* card : cards_) {
    card->setPosition(0.f, y - card->size().height);
    y -= card->size().height + kGap;
  }
}

void UIPokekdexPage3_2::DoMove(UIPokekdexPage3_2Item* card) {
  for (UIPokekdexPage3_2Item* other : cards_) {
    if (other != card) other->ShowStory(false);
  }
  // Measured before StackCards, which changes the content's height and so the lowest offset.
  // Keeping the distance from that offset keeps the place: at -300 with a minimum of -500 it is
  // 200, and if the minimum becomes -650 the new offset is -450.
  const float scrolled = mContainer->offset().y - mContainer->minOffset().y;
  StackCards();
  mContainer->setOffset(mContainer->clampOffset({0.f, mContainer->minOffset().y + scrolled}));
}

void UIPokekdexPage3_2::Step(int direction) {
  const auto& profiles = npcinfoConfigMgr::Instance();
  const auto count = std::ssize(profiles);
  const auto place = std::distance(profiles.begin(), profiles.find(npc_));
  // Adding count keeps the sum from going below 0 at the first resident. With 5 residents, place 0
  // and direction -1 give 4, and place 4 and direction 1 give 0.
  LoadItems(std::next(profiles.begin(), (place + direction + count) % count)->first,
            Setting::kBookPage);
}
