#pragma once

#include "Classes/UI/Common/Screen.h"

class UIMissonGarrisonView;

// Holds the dispatch dialog for an expedition, and tells it where to and for how long.
class UIOfflineStep1 final : public Dialog<UIOfflineStep1> {
  SCREEN(UIOfflineStep1)
 public:
  // The choice is of the place's durations, from 1 to 3; the frame stands on the map.
  static UIOfflineStep1* ToExpedition(int expeditionId, int choice, Node& map);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void update(float dt) override;

  UIMissonGarrisonView* mDispatch = nullptr;
  int expeditionId_ = 0;
  int choice_ = 1;
  engine::Weak<Node> map_;
};
