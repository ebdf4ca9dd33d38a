/*
 * Runs one story card: whether it is unlocked, whether it has been read, and how tall it is.
 * UpdateInfo only keeps the story's text, and ShowStory later puts it in the label and sizes the
 * card to match. A tap toggles the story, posts the card's tag so that the page can stack its
 * cards again, and marks the story as read.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage3_2Item.h"

#include "Classes/Actions/HeroesActions.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Pokedex/BookEvents.h"

namespace {

constexpr int kUnlockedByLevel = 1;
constexpr float kStoryMargin = 12.f;

bool WasRead(int npc, int storyId) {
  // A resident or story without an entry counts as unread; contains goes first because at needs a
  // key that exists.
  const auto& flags = DataManager::Instance().npcStoryFlags;
  return flags.contains(npc) && flags.at(npc).contains(storyId) && flags.at(npc).at(storyId) != 0;
}

}  // namespace

int UIPokekdexPage3_2Item::LevelOf(int npc) {
  const auto& levels = DataManager::Instance().npcLevels;
  return levels.contains(npc) ? levels.at(npc).level : 0;
}

void UIPokekdexPage3_2Item::Bind(Binder& b) {
  b.Member("mClick", mClick);
  b.Member("mPic", mPic);
  b.Member("mName", mName);
  b.Member("mTip", mTip);
  b.Member("mText", mText);
  b.Button("OnClick", &UIPokekdexPage3_2Item::OnClick);
}

void UIPokekdexPage3_2Item::UpdateInfo(int npc, int storyId) {
  npc_ = npc;
  setTag(storyId);
  const storyConfig& row = storyConfigMgr::Instance().Get(npc, storyId);
  const npcstoryConfig& story = npcstoryConfigMgr::Instance().Get(row.storyId);
  // A row with another unlock kind stays locked at any level, and a resident without a level entry
  // counts as level 0.
  const bool unlocked = row.unlockKind == kUnlockedByLevel && LevelOf(npc) >= row.needLevel;
  UpdateFrame(mPic, unlocked ? "ui_tj_jqk1.png" : "ui_tj_jqk2.png");
  mClick->setEnabled(unlocked);
  mTip->setVisible(unlocked && !WasRead(npc, storyId));
  mName->setText(story.title);
  story_ = story.text;
}

void UIPokekdexPage3_2Item::ShowStory(bool shown) {
  mText->setVisible(shown);
  mText->setText(shown ? story_ : "");
  // Taken after the text is set, since the label's height follows from it. A story 200 high needs
  // 224 with both margins; a folded one needs 0.
  const float storyHeight = shown ? mText->size().height + 2 * kStoryMargin : 0.f;
  // The heading's group also holds the story, which hangs below it.
  mClick->parent()->setY(storyHeight);
  setSize({size().width, mClick->size().height + storyHeight});
}

void UIPokekdexPage3_2Item::OnClick(Sender, Event) {
  ShowStory(!mText->isVisible());
  // The card already has its new height here, which the page reads when it stacks the cards.
  engine::Events::instance().post(BookEvents::kStoryToggled, tag());
  ResidentStories::MarkRead(npc_, tag());
  mTip->setVisible(false);
}
