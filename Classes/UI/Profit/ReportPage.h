#pragma once

#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Common/Screen.h"

// The report's z-order. Mends a report page removed by a passing message, which replaces whatever
// has its own tag: the pages carry none.
inline constexpr int kReportLayer = 999;

// Opens a page of the report on what happened while the player was away, unless it is open.
template <class Page>
Page* OpenReportPage(Node* parent = RunningScene()) {
  return Page::Self() ? Page::Self() : parent->addChild(Page::createNode(), kReportLayer);
}
