#pragma once

#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/Screen.h"

// The report's z-order. Mends a report page removed by a passing message, which replaces whatever
// has its own tag: the pages carry none.
inline constexpr int kReportLayer = 999;

// Opens a page of the report on what happened while the player was away, unless it is open.
template <class Page>
Page* OpenReportPage(Node* parent = RunningScene()) {
  return Page::Self() ? Page::Self() : parent->addChild(Page::createNode(), kReportLayer);
}

// A page's first moment, in which its button takes no tap. Mends a double tap skipping a page: the
// second touch landed on the next page's button, which opens under the first one's.
inline constexpr std::string_view kReportPageOpening = "opening";
inline void HoldFirstTap(Node& page) {
  page.scheduleOnce(kReportPageOpening, kDoubleTapInterval, [] {});
}
inline bool HoldsFirstTap(const Node& page) {
  return page.isScheduled(kReportPageOpening);
}
