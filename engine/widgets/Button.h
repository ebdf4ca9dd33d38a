#pragma once

#include <functional>

#include "engine/text/Label.h"
#include "engine/widgets/Control.h"

namespace engine {

// A button, anchored at its centre. Without a picture it is an unseen touch area. Its colour also
// tints its children, which are its title and icons.
class Button : public Node {
 public:
  enum class State { Normal, Highlighted, Disabled };

  // The effect that every button plays when it is clicked.
  static void setClickSound(std::string name);

  Button();
  explicit Button(const std::string& picture, Handler handler = nullptr);

  // A state without a picture shows the normal one, greyed when disabled. False, with nothing
  // changed, when there is no such picture. Until setSize() the button is as large as its picture.
  bool setPicture(const std::string& name, State state = State::Normal);
  const std::string& picture(State state = State::Normal) const;
  void setSize(Size size) override;

  // The label in its middle, made on first use.
  Label& title();

  void setHandler(Handler handler, Event events = Event::UpInside);
  // The name that a layout bound it by, and the screen that it was bound to.
  void setBinding(std::string handlerName, const Node* owner);
  const std::string& handlerName() const { return handlerName_; }
  const Node* owner() const { return owner_; }
  // Called as a touch goes down on the button, before the handler hears of it: for work that the
  // tap's release will want done, such as decoding the pictures of the screen it opens.
  void setOnPress(std::function<void()> onPress) { onPress_ = std::move(onPress); }
  // Called as the pointer, with no button held, comes over the button where a touch would reach it:
  // for the same work, started sooner, as a mouse's pointer comes some time before its click.
  void setOnHover(std::function<void()> onHover) { onHover_ = std::move(onHover); }
  const std::function<void()>& onHover() const { return onHover_; }
  // Calls the handler as a touch would, if it listens for the event.
  void send(Event event);
  bool listensFor(Event event) const { return handler_ && includes(events_, event); }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // A press clears the highlight before the handler runs, so one set in a handler stays.
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
  bool isHighlighted() const { return highlighted_; }
  // Whether it shrinks a little while pressed.
  void setDips(bool dips) { dips_ = dips; }
  void setSilent(bool silent) { silent_ = silent; }
  // The main answer of a dialog (the primary style's), which Enter taps while the dialog is on top.
  void setMain(bool main) { main_ = main; }
  bool isMain() const { return main_; }

 protected:
  void drawBranch(Canvas& canvas, const Pen& pen) override;
  void onExit() override { pressed_ = false; }
  // Hands what a touch did to the handler. A button that reports its press only once the click
  // is whole overrides it.
  virtual void deliver(Event event) { send(event); }

 private:
  struct Face {
    std::string name;
    TextureRef texture;
  };

  bool takes(Vec2 point) const { return enabled_ && containsStagePoint(point); }
  bool press(const Touch& touch);
  void release(Event event);
  const Face& face(State state) const { return faces_[static_cast<std::size_t>(state)]; }
  void drawFace(Canvas& canvas, const Pen& pen) const;

  std::array<Face, 3> faces_;
  Label* title_ = nullptr;
  Handler handler_;
  std::function<void()> onPress_;
  std::function<void()> onHover_;
  Event events_ = Event::UpInside;
  std::string handlerName_;
  const Node* owner_ = nullptr;
  bool sized_ = false;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool pressed_ = false;
  bool dips_ = true;
  bool silent_ = false;
  bool main_ = false;
};

}  // namespace engine
