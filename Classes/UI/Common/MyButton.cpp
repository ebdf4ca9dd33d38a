#include "Classes/UI/Common/MyButton.h"

#include "Classes/UI/Common/Screen.h"

MyButton::MyButton() {
  // It neither dips nor clicks: its pictures are its whole answer to a touch.
  setDips(false);
  setSilent(true);
}

MyButton* MyButton::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled) {
  MyButton* button = create();
  button->setPicture(normal);
  button->setPicture(pressed, State::Highlighted);
  button->setPicture(disabled, State::Disabled);
  return button;
}

void MyButton::deliver(Event event) {
  // The press reaches the handler once the click is whole, and not at all when the touch was
  // cancelled or let go outside.
  if (event != Event::UpInside) return;
  if (listensFor(Event::Down)) engine::Log::debug("MyButton");
  send(Event::Down);
}

void MyButton::onEnter() {
  Button::onEnter();
  title().setVisible(false);
}
