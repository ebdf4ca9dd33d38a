#include "Classes/UI/Common/UIBorder.h"

void UIBorder::Entered() {
  listen("UIMsg", [this](const EventData& opened) {
    openViews_ += opened.number != 0 ? 1 : -1;
    setVisible(openViews_ != 0);
  });
}
