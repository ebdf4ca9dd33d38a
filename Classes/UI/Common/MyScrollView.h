#pragma once

#include "engine/layout/LayoutRoot.h"
#include "engine/widgets/ScrollView.h"

// A scroll view that is measured from its bottom left corner, however its layout placed it.
class MyScrollView final : public engine::ScrollView {
 public:
  static MyScrollView* create() { return engine::make<MyScrollView>(); }

 private:
  static inline const bool s_loader = engine::registerLayoutClass<MyScrollView>("MyScrollView");

  void onEnter() override {
    setPosition(boundingBox().origin);
    setAnchor({});
  }
};
