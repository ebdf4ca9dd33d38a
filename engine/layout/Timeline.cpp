/*
 * Moves nodes by keyframes. A track works out one property's value at a given time and writes it
 * to its node. TimelinePlayer loops the ambient timelines and plays at most one named timeline
 * beside them, calling its cues as their times pass. In `advance` the ambient ones are posed
 * first, so the named one wins where both drive the same property.
 */
#include "engine/layout/Timeline.h"

#include "engine/scene/Sprite.h"

namespace engine {

// The node must still exist. Properties with a single number use x alone, and a picture uses the
// text.
Timeline::Value Timeline::Track::read() const {
  const Node& target = *node.get();
  switch (property) {
    case Property::Position: return {target.position()};
    case Property::Size: return {{target.size().width, target.size().height}};
    case Property::Scale: return {{target.scaleY(), 0}};
    case Property::ScaleX: return {{target.scaleX(), 0}};
    case Property::Rotation: return {{target.rotation(), 0}};
    case Property::Opacity: return {{target.opacity(), 0}};
    case Property::Fade: return {{target.fade(), 0}};
    case Property::Visible: return {{target.isVisible(), 0}};
    case Property::Picture: break;
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&target);
  return {{}, sprite ? sprite->picture() : ""};
}

void Timeline::Track::write(const Value& value) const {
  Node* target = node.get();
  if (!target) return;
  const float number = value.numbers.x;
  switch (property) {
    case Property::Position: return target->setPosition(value.numbers);
    case Property::Size: return target->setSize({number, value.numbers.y});
    case Property::Scale: return target->setScale(number);
    case Property::ScaleX: return target->setScaleX(number);
    case Property::Rotation: return target->setRotation(number);
    case Property::Opacity:
      // Clamped before the cast, since a float such as 260 has no defined conversion to a byte.
      return target->setOpacity(static_cast<std::uint8_t>(std::clamp(number, 0.f, 255.f)));
    case Property::Fade: return target->setFade(std::clamp(number, 0.f, 1.f));
    case Property::Visible: return target->setVisible(number != 0.f);
    case Property::Picture: break;
  }
  auto* sprite = dynamic_cast<Sprite*>(target);
  // Tracks write on every advance, so an unchanged picture is not set again.
  if (sprite && sprite->picture() != value.text) sprite->setPicture(value.text);
}

Timeline::Value Timeline::Track::valueAt(float time) const {
  // Needs at least one key, sorted by time. Finds the first key later than `time`, so of two keys
  // at the same time the last counts and the division below is never by zero. With keys 0 at 1 and
  // 10 at 3, time 1.5 gives 0.25 before easing.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *std::prev(after);
  const bool jumps = property == Property::Visible || property == Property::Picture;
  if (after == keys.end() || jumps) return before.value;
  const float t = ease(curve, (time - before.time) / (after->time - before.time));
  return {before.value.numbers + (after->value.numbers - before.value.numbers) * t};
}

void TimelinePlayer::Playback::pose() const {
  for (const auto& track : timeline->tracks) track.write(track.valueAt(time));
}

void TimelinePlayer::addAmbient(Timeline timeline) {
  // Posed before the move, as Playback points at the timeline.
  Playback{&timeline}.pose();
  ambient_.emplace_back(std::move(timeline), 0.f);
}

void TimelinePlayer::play(std::string_view name) {
  const auto found = named_.find(name);
  if (found == named_.end()) return;
  // Undoes what other timelines left on properties that this one does not touch.
  for (const auto& [otherName, other] : named_) {
    for (const auto& track : other.tracks) track.write(track.rest);
  }
  // Tells `advance` that a cue started a timeline, even the same one again.
  ++plays_;
  current_ = Playback{&found->second};
  current_->pose();
}

std::string_view TimelinePlayer::playing() const {
  return current_ ? std::string_view(current_->timeline->name) : std::string_view();
}

void TimelinePlayer::advance(float dt, const Node& owner) {
  for (auto& [timeline, time] : ambient_) {
    // The floor keeps fmod from dividing by zero, which would give NaN.
    time = std::fmod(time + dt, std::max(timeline.duration, 0.01f));
    Playback{&timeline, time}.pose();
  }
  if (!current_) return;

  const Timeline& timeline = *current_->timeline;
  const unsigned playsBefore = plays_;
  current_->time += dt;
  current_->pose();
  while (current_->nextCue < timeline.cues.size() &&
         timeline.cues[current_->nextCue].time <= current_->time) {
    // Counted before the call, because the cue may replace `current_`.
    timeline.cues[current_->nextCue++].call();
    if (!owner.isRunning() || !current_ || playsBefore != plays_) return;
  }
  if (current_->time < timeline.duration) return;
  lastCompleted_ = timeline.name;
  current_.reset();
  // `timeline` refers to the entry in `named_`, so it outlives the reset. An unknown name leaves
  // nothing playing.
  play(timeline.next);
}

}  // namespace engine
