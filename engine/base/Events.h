#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a named event carries: nothing, a number or a text. Nothing reads as 0 and "".
struct EventData {
  EventData() = default;
  EventData(int value) : number(value) {}
  EventData(std::string value) : text(std::move(value)), hasText(true) {}
  EventData(const char* value) : EventData(std::string(value)) {}

  int number = 0;
  std::string text;
  bool hasText = false;
};

// Names one listener; 0 names none.
using ListenerId = std::uint64_t;

// Named events, delivered at once. Listeners may post, listen and remove, themselves included,
// during a delivery; one added then does not get that event.
class Events {
 public:
  using Listener = std::function<void(const EventData&)>;

  static Events& instance();

  ListenerId listen(std::string_view name, Listener listener);
  void remove(ListenerId id);
  void removeAll(std::string_view name);
  bool hasListener(std::string_view name) const { return byName_.contains(name); }

  void post(std::string_view name, const EventData& data = {});

  // Forgets every listener.
  void clear();

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed = false;
  };

  std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> byName_;
  std::map<ListenerId, std::string> names_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
