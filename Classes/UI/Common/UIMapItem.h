#pragma once

#include "Classes/UI/Common/Screen.h"

// A pin for a map. It only marks a place, so pressing it leads nowhere.
class UIMapItem final : public Screen<UIMapItem> {
  SCREEN(UIMapItem)
 public:
  void OnClick(Sender, Event) {}

 private:
  void Bind(Binder& b) override { b.LoggedButton("OnClick", &UIMapItem::OnClick); }
};
