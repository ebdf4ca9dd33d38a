/*
 * Counts opening and closing announcements, so that with two views open, closing one leaves the
 * frame showing.
 */
#include "Classes/UI/Common/UIBorder.h"

#include "Classes/UI/Common/ScreenEvents.h"
#include "engine/base/Log.h"

UIBorder::~UIBorder() {
  engine::Log::debug("UIBorder::~UIBorder()");
}

void UIBorder::Entered() {
  listen(ScreenEvent::kFullScreen, [this](const EventData& opened) {
    openViews_ += opened.number != 0 ? 1 : -1;
    setVisible(openViews_ != 0);
  });
}
