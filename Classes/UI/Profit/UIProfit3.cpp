/*
 * Builds the town log's page of the report: OpenIfThereIsNews picks the newest lines, LoadLog
 * makes one node for each, and Show sizes that node to its text.
 */
#include "Classes/UI/Profit/UIProfit3.h"

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Profit/ReportPage.h"
#include "engine/widgets/ScrollView.h"

void UIProfit3::Bind(Binder& b) {
  b.Member("mPanel", mPanel);
  b.Member("mContainer", mContainer);
}

void UIProfit3::OpenIfThereIsNews(int newLogLines) {
  if (newLogLines <= 0) return;
  const std::span log(DataManager::Instance().logs[LogIndex::kTown]);
  // The min keeps last() within the log: with 40 lines and a count of 60 it takes 40.
  OpenReportPage<UIProfit3>()->LoadLog(log.last(std::min<std::size_t>(log.size(), newLogLines)));
}

void UIProfit3::LoadLog(std::span<const std::string> records) {
  constexpr std::size_t kMostLines = 100;
  // A label for each record: one for them all could outgrow the largest texture.
  std::vector<Node*> lines;
  for (std::size_t i = std::min(records.size(), kMostLines); i > 0; --i) {
    UIProfitLog* line = UIProfitLog::createNode();
    line->Show(Helper::LoadLogStr(records[i - 1]));
    lines.push_back(line);
  }
  mContainer->setItems(lines);
}

void UIProfitLog::Show(std::string_view text) {
  mLog->setText(text);
  // The height follows the text just set, and the label then goes to the new top edge.
  setSize({size().width, mLog->textSize().height});
  mLog->setY(size().height);
}
