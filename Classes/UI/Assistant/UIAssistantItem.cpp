/*
 * Fills one row from a message, its rule and its wording, and keeps the rule and subject so that a
 * tap can follow the advice.
 */
#include "Classes/UI/Assistant/UIAssistantItem.h"

#include "Classes/Config/NpcTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Assistant/AdvisorJumps.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/TimeHelper.h"

// An empty `from` would match at every position and the loop would not end. Replacing "XX" by
// "XXL" turns "XX" into "XXL" and stops, as the search goes on behind the new text.
void Helper::replace_all(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void UIAssistantItem::Bind(Binder& b) {
  b.Member("mHeroIcon", mHeroIcon);
  b.Member("mText", mText);
  b.Member("mTime", mTime);
  b.LoggedButton("OnClick", &UIAssistantItem::OnClick);
}

void UIAssistantItem::LoadMsgInfo(int index) {
  const auto& messages = DataManager::Instance().advisorMessages;
  // An index outside the list leaves rule_ as it was, which is null on a new row, and OnClick then
  // does nothing.
  if (index < 0 || index >= std::ssize(messages)) return;
  const DataManager::AssistantMsgInfo& message = messages[index];
  rule_ = &assistantConfigMgr::Instance().Get(message.adviceId);
  subject_ = message.param;

  std::string line = assistantwordConfigMgr::Instance().Get(message.wordId).text;
  if (!subject_.empty()) Helper::replace_all(line, "XX", subject_);
  UpdateFrame(mHeroIcon, rule_->portrait);
  mText->setText(line);
  mTime->setText(Helper::ToTimeString(message.createTime));
}

void UIAssistantItem::OnClick(Sender, Event) {
  if (rule_) FollowAdvice(*rule_, subject_);
}
