#include "Classes/UI/Common/MyButton.h"

#include "Classes/UI/Common/Screen.h"

MyButton::MyButton() {
  const auto follow = [this](const Touch& touch) {
    setHighlighted(isEnabled() && containsStagePoint(touch.location));
    return isHighlighted();
  };
  setTouchHandler({
      .began = follow,
      .moved = follow,
      .ended =
          [this](const Touch& touch) {
            setHighlighted(false);
            if (!containsStagePoint(touch.location)) return;
            if (listensFor(Event::Down)) engine::Log::debug("MyButton");
            send(Event::Down);
          },
      .cancelled = [this](const Touch&) { setHighlighted(false); },
      .takes = [this](Vec2 at) { return isEnabled() && containsStagePoint(at); },
      .yieldsToDrag = true,
  });
}

MyButton* MyButton::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled) {
  MyButton* button = create();
  button->setPicture(normal);
  button->setPicture(pressed, State::Highlighted);
  button->setPicture(disabled, State::Disabled);
  return button;
}

void MyButton::onEnter() {
  title().setVisible(false);
}
