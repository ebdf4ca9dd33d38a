/*
 * Turns the story's pages and, after the last, records it as finished before running the action
 * given to Tell. The page number picks both picture and caption: page 1 uses story01.png and
 * story.page1.
 */
#include "Classes/UI/Archive/UIStory.h"

#include "Classes/Actions/StoreActions.h"
#include "Classes/UI/Common/DisplayHelpers.h"

void UIStory::Tell(Node* parent, YesAction then) {
  Open(parent)->then_ = std::move(then);
}

void UIStory::Bind(Binder& b) {
  b.Member("mPage", mPage);
  b.Member("mText", mText);
  b.Member("mPageNumber", mPageNumber);
  b.Member("mNext", mNext);
  b.LoggedButton("OnNextPage", &UIStory::OnNextPage);
}

void UIStory::ShowPage() {
  UpdateFrame(mPage, fmt::format("story{:02}.png", page_));
  mText->setCaption(fmt::format("story.page{}", page_));
  UpdateLable(mPageNumber, page_, kPageCount);
  if (page_ == kPageCount) mNext->title().setCaption("story.begin");
  playTimeline("Turn");
}

void UIStory::OnNextPage(Sender, Event) {
  // A press on page 6 shows page 7; a press on page 7 makes page_ 8, which ends the story.
  if (++page_ <= kPageCount) return ShowPage();
  StoreActions::FinishStory();
  then_.Run();
}
