#pragma once

#include <cstddef>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// What happened to a control.
enum class Event {
  Down = 1,
  UpInside = 32,
  UpOutside = 64,
  // The handler was called by code.
  Code = 128,
  ValueChanged = 256,
  // The touch ended without a click: taken by a drag, or let go over a button that was greyed or
  // hidden while it was held. It reaches only a button that asked for it.
  Cancelled = 512,
};

// A set of events: Event::Down | Event::UpInside.
constexpr Event operator|(Event a, Event b) {
  return static_cast<Event>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool includes(Event set, Event event) {
  return (static_cast<int>(set) & static_cast<int>(event)) != 0;
}

// Who called a handler: a node, nobody, or code that passes a number.
class Sender {
 public:
  Sender(std::nullptr_t = nullptr) {}
  Sender(Node* node) : node_(node) {}
  explicit Sender(int number) : number_(number) {}

  // False for nobody, and for the number 0.
  explicit operator bool() const { return node_ || number_ != 0; }

  Node* node() const { return node_; }
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(node_);
  }
  int tag() const { return node_ ? node_->tag() : Node::kNoTag; }
  int number() const { return number_; }

 private:
  Node* node_ = nullptr;
  int number_ = 0;
};

using Handler = std::function<void(Sender, Event)>;

}  // namespace engine
