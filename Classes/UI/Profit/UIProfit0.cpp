/*
 * A tap, the way out and the bound callback all reach OnClose, which hands the report to the
 * summary before closing.
 */
#include "Classes/UI/Profit/UIProfit0.h"

#include "Classes/UI/Profit/ReportPage.h"
#include "Classes/UI/Profit/UIProfit1.h"

void UIProfit0::Entered() {
  OnAnyTap([this](const Touch&) { OnClose(); });
  WayOut([this] { OnClose(); });
}

void UIProfit0::OnClose() {
  OpenReportPage<UIProfit1>()->Show(report_);
  Close();
}
