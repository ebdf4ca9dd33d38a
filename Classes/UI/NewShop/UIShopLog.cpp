/*
 * Joins the newest lines of a stored log into one label and fits the scroll view's content to it.
 * createNode only notes which log is wanted; Entered looks it up, and a kind without a log leaves
 * the label untouched.
 */
#include "Classes/UI/NewShop/UIShopLog.h"

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "engine/widgets/ScrollView.h"

UIShopLog* UIShopLog::createNode(int kind, const std::string& layout) {
  UIShopLog* log = createNode(layout);
  log->mKind = kind;
  return log;
}

void UIShopLog::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mLogText", mLogText);
  b.Button("OnBack", &UIShopLog::OnBack);
}

void UIShopLog::Entered() {
  const auto& logs = DataManager::Instance().logs;
  if (const auto log = logs.find(mKind); log != logs.end()) LoadLog(log->second);
}

void UIShopLog::LoadLog(const std::vector<std::string>& lines) {
  constexpr std::size_t kMostLines = 100;
  // The newest hundred, not the first: past a hundred lines the first would hide every new one.
  std::string text;
  std::for_each_n(lines.rbegin(), std::min(lines.size(), kMostLines),
                  [&](const std::string& line) { text += Helper::LoadLogStr(line) + "\n"; });
  Label* label = mLogText->mLog;
  label->setText(text);

  const Size view = mContainer->size();
  // Measured after the text is set. A text 120 high in a view 300 high still gets content 300
  // high, with the text placed from its top edge.
  const float height = std::max(view.height, label->size().height);
  mContainer->setContentSize({view.width, height});
  mLogText->setY(height);
  mContainer->scrollToStart();
}
