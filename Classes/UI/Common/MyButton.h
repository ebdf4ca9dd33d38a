#pragma once

#include "engine/layout/LayoutRoot.h"

// A plain picture button without a title. It answers only a binding made with events="down", and
// then when the click is complete.
class MyButton final : public engine::Button {
 public:
  MyButton();

  static MyButton* create() { return engine::make<MyButton>(); }
  static MyButton* create(const std::string& normal, const std::string& pressed,
                          const std::string& disabled);

 private:
  static inline const bool MyButtonLoader = engine::registerLayoutClass<MyButton>("MyButton");

  void deliver(engine::Event event) override;
  // Hides the title that a layout may have given it.
  void onEnter() override;
};
