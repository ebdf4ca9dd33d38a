#pragma once

#include "Classes/UI/Common/Screen.h"

// A small view of the town that its button folds out and away.
class UIMiniMap final : public Screen<UIMiniMap> {
  SCREEN(UIMiniMap)
 public:
  void OnMap(Sender, Event) {
    playTimeline(timelines().lastCompleted() == "Show" ? "Hide" : "Show");
  }

 private:
  void Bind(Binder& b) override {
    b.Member("mItem", mItem);
    b.LoggedButton("OnMap", &UIMiniMap::OnMap);
  }

  Sprite* mItem = nullptr;
};
