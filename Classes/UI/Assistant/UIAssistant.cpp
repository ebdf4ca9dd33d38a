/*
 * Shows the advisor's messages in a table that asks for its count and rows through callbacks, and
 * sets it up again when new advice is announced. A press outside the sheet starts the hide
 * timeline.
 */
#include "Classes/UI/Assistant/UIAssistant.h"

#include <utility>

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Assistant/UIAssistantItem.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/widgets/TableView.h"

void UIAssistant::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.LoggedCallback("OnClose", &UIAssistant::OnClose);
}

void UIAssistant::Entered() {
  OnPressOutside(mContainer->parent(), [this] { Hide(); });
  LoadItems();
  listen(TownEvent::kAdviceWaiting, [this](const EventData&) { LoadItems(); });
}

void UIAssistant::Hide() {
  // Further presses while the sheet slides away do not start the timeline again.
  if (!std::exchange(hiding_, true)) playTimeline("hide");
}

void UIAssistant::LoadItems() {
  constexpr float kRowsInView = 5.1f;
  const auto count = [] {
    return static_cast<int>(DataManager::Instance().advisorMessages.size());
  };
  const auto fill = [count](Node& cell, int row) {
    cell.removeAllChildren();
    // Messages are taken from the end of the list: with 10 of them, row 0 loads index 9 and row 9
    // loads index 0.
    cell.addChild(UIAssistantItem::createNode())->LoadMsgInfo(count() - 1 - row);
  };
  const Size view = mContainer->size();
  mContainer->setSource({{view.width, view.height / kRowsInView}, count, fill});
}
