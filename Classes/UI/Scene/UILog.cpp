/*
 * Shows the latest records of one log. createNode stores the id that Entered looks up, and an id
 * with no log loads nothing.
 */
#include "Classes/UI/Scene/UILog.h"

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"

UILog* UILog::createNode(int logId, const std::string& layout) {
  UILog* viewer = createNode(layout);
  viewer->logId_ = logId;
  return viewer;
}

void UILog::Entered() {
  SidePanel::Entered();
  const auto& logs = DataManager::Instance().logs;
  if (const auto log = logs.find(logId_); log != logs.end()) LoadLog(log->second);
}

void UILog::LoadLog(const std::vector<std::string>& records) {
  constexpr std::size_t kMostShown = 100;
  // Of 250 records it copies 249 down to 150. The rows read this copy, so records added later do
  // not shift them.
  newestFirst_.assign(records.rbegin(), records.rbegin() + std::min(records.size(), kMostShown));
  SetRows<UILogText>([this] { return std::ssize(newestFirst_); },
                     [this](UILogText& row, int index) {
                       row.mLog->setText(Helper::LoadLogStr(newestFirst_[index]));
                     });
}
