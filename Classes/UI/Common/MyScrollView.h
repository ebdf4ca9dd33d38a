#pragma once

#include "engine/layout/LayoutRoot.h"
#include "engine/widgets/ScrollView.h"

// A scroll view that is measured from its bottom left corner, however its layout placed it.
class MyScrollView final : public engine::ScrollView {
 public:
  static MyScrollView* create() { return engine::make<MyScrollView>(); }

 private:
  static inline const bool MyScrollViewLoader =
      engine::registerLayoutClass<MyScrollView>("MyScrollView");

  void onEnter() override {
    setPosition(boundingBox().origin);
    setAnchor({});
  }
};
