/*
 * Turns touches into events for one handler and draws the face that matches the button's state. A
 * touch enters through press() and leaves through release(), which settles the final event, the
 * highlight and the click sound before deliver() passes it to send(). pressed_ follows the finger
 * as it slides on and off, so it decides both the drawn face and whether lifting counts as a
 * click. The click sound is one shared setting, read at each release.
 */
#include "engine/widgets/Button.h"

#include "engine/audio/Audio.h"
#include "engine/base/Forever.h"

namespace engine {
namespace {

constexpr float kDipPoints = 6.f;
constexpr float kDeepestDip = 0.92f;
constexpr Color kDisabledTint = Color::hex(0xa8a29a);

struct ClickSound {
  std::string name;
};

}  // namespace

void Button::setClickSound(std::string name) {
  forever<ClickSound>().name = std::move(name);
}

Button::Button() {
  setAnchor({0.5f, 0.5f});
  setTouchHandler({
      .began = [this](const Touch& touch) { return press(touch); },
      .moved = [this](const Touch& touch) { pressed_ = containsStagePoint(touch.location); },
      .ended = [this](const Touch&) { release(pressed_ ? Event::UpInside : Event::UpOutside); },
      .cancelled = [this](const Touch&) { release(Event::Cancelled); },
      .takes = [this](Vec2 point) { return takes(point); },
      .hovered =
          [this] {
            // The press's picture shows the pressed face: up before the press, so that the frame
            // of an instant click's press is not held back for it, and its screen a frame later.
            if (const std::string& down = face(State::Highlighted).name; !down.empty()) {
              TextureCache::instance().uploadAhead({down});
            }
            if (onHover_) onHover_();
          },
      .yieldsToDrag = true,
  });
}

Button::Button(const std::string& picture, Handler handler) : Button() {
  setPicture(picture);
  setHandler(std::move(handler));
}

bool Button::setPicture(const std::string& name, State state) {
  // An empty name clears the state's face; a name that fails to load returns before anything is
  // touched.
  TextureRef texture = name.empty() ? nullptr : TextureCache::instance().load(name);
  if (!texture && !name.empty()) return false;
  // Node::setSize() is called directly so that sized_ stays false and a later normal picture can
  // still resize the button.
  if (texture && state == State::Normal && !sized_) Node::setSize(texture->size());
  faces_[static_cast<std::size_t>(state)] = {name, std::move(texture)};
  return true;
}

const std::string& Button::picture(State state) const {
  return face(state).name;
}

void Button::setSize(Size size) {
  sized_ = true;
  Node::setSize(size);
}

Label& Button::title() {
  if (!title_) {
    title_ = addChild(make<Label>("", TextStyle{.font = "bold", .color = kWhite, .outline = 2.f}));
    title_->setPosition(size().center());
  }
  return *title_;
}

void Button::setHandler(Handler handler, Event events) {
  handler_ = std::move(handler);
  events_ = events;
}

void Button::setBinding(std::string handlerName, const Node* owner) {
  handlerName_ = std::move(handlerName);
  owner_ = owner;
}

void Button::send(Event event) {
  // The copy lets a handler rebind its own button.
  if (const Handler handler = handler_; handler && includes(events_, event)) handler(this, event);
}

bool Button::press(const Touch& touch) {
  if (!takes(touch.location)) return false;
  pressed_ = true;
  if (onPress_) onPress_();
  deliver(Event::Down);
  return true;
}

void Button::release(Event event) {
  pressed_ = false;
  // Greyed or hidden while the finger was down, it no longer offers what the finger lifts from:
  // the building card greys its button every second, and a tap must not buy through it.
  if (!enabled_ || !isShown()) event = Event::Cancelled;
  // The highlight is cleared only for an event the handler listens for, and before deliver(), so
  // that a highlight set by the handler survives.
  if (includes(events_, event) && event != Event::Cancelled) highlighted_ = false;
  const std::string& sound = forever<ClickSound>().name;
  // The sound depends on the click alone, even when the handler does not listen for UpInside.
  if (event == Event::UpInside && !silent_ && !sound.empty()) Audio::instance().playEffect(sound);
  deliver(event);
}

void Button::drawBranch(Canvas& canvas, const Pen& outer) {
  Pen pen{outer.transform, outer.tint * color(), outer.blend};
  if (pressed_ && dips_) {
    // The larger side shrinks by 6 points, but never below 92%: a side of 200 gives 0.97, while
    // one of 40 would give 0.85 and is held at 0.92.
    const float scale =
        std::max(kDeepestDip, 1.f - kDipPoints / std::max(size().width, size().height));
    // Moving by the centre times (1 - scale) keeps the centre still while the button shrinks. The
    // children get the same pen, so they dip too.
    pen.transform =
        pen.transform * Transform::place(size().center() * (1.f - scale), 0.f, {scale, scale});
  }
  if (!enabled_ && !face(State::Disabled).texture) pen.tint = pen.tint * kDisabledTint;
  drawFace(canvas, {pen.transform, pen.tint * kWhite.withAlpha(opacity()), pen.blend});
  Node::drawBranch(canvas, pen);
}

void Button::drawFace(Canvas& canvas, const Pen& pen) const {
  const State state = !enabled_                  ? State::Disabled
                      : pressed_ || highlighted_ ? State::Highlighted
                                                 : State::Normal;
  // A state without its own picture falls back to the normal one.
  const TextureRef& texture = face(face(state).texture ? state : State::Normal).texture;
  if (!texture) return;
  if (texture->insets().any()) return canvas.drawNineSlice(*texture, pen, bounds());
  const Size natural = texture->size();
  // The smaller ratio keeps the picture's proportions: 100 by 50 in a button of 80 by 80 is drawn
  // 80 by 40, centred.
  const Size fitted =
      natural * std::min(size().width / natural.width, size().height / natural.height);
  canvas.draw(*texture, pen, {size().center() - fitted.center(), fitted});
}

}  // namespace engine
