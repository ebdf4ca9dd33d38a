#pragma once

#include "Classes/UI/Common/Screen.h"

// The report's z-order. Its pages carry no tag, as a passing message replaces whatever has its own.
inline constexpr int kReportLayer = 999;

// Opens a page of the report on what happened while the player was away, unless it is open.
template <class Page>
Page* OpenReportPage(Node* parent = RunningScene()) {
  return Page::Self() ? Page::Self() : parent->addChild(Page::createNode(), kReportLayer);
}
