#pragma once

#include <map>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

// An animation of a layout's nodes, with calls at given times.
struct Timeline {
  enum class Property { Position, Size, Scale, ScaleX, Rotation, Opacity, Fade, Visible, Picture };

  // Numbers use x, pairs both, and pictures the text.
  struct Value {
    Vec2 numbers;
    std::string text{};
  };
  struct Key {
    float time;
    Value value;
  };
  struct Track {
    // What the node shows now.
    Value read() const;
    void write(const Value& value) const;
    Value valueAt(float time) const;

    Weak<Node> node;
    Property property;
    Ease curve = Ease::Linear;
    std::vector<Key> keys{};
    // What the layout gave the node.
    Value rest{};
  };
  struct Cue {
    float time;
    std::function<void()> call;
  };

  std::string name;
  float duration = 0.f;
  // The timeline that follows; its own name for a loop.
  std::string next;
  std::vector<Track> tracks;
  // In order of time.
  std::vector<Cue> cues;
};

// Plays a layout's timelines: one named timeline at a time, and the ambient ones always.
class TimelinePlayer {
 public:
  void add(Timeline timeline) { named_[timeline.name] = std::move(timeline); }
  void addAmbient(Timeline timeline);

  bool has(std::string_view name) const { return named_.contains(name); }
  // The first keys apply at once. What only other timelines animate goes back to what the layout
  // gave it. An unknown name does nothing.
  void play(std::string_view name);
  void stop() { current_.reset(); }

  std::string_view playing() const;
  const std::string& lastCompleted() const { return lastCompleted_; }

  // Makes no more calls once `owner` has left the scene.
  void advance(float dt, const Node& owner);

 private:
  struct Playback {
    void pose() const;

    const Timeline* timeline;
    float time = 0.f;
    std::size_t nextCue = 0;
  };

  std::map<std::string, Timeline, std::less<>> named_;
  std::vector<std::pair<Timeline, float>> ambient_;
  std::optional<Playback> current_;
  // Counts the calls of play(), to notice one made by a cue.
  unsigned plays_ = 0;
  std::string lastCompleted_;
};

}  // namespace engine
