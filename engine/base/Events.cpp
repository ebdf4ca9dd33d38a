#include "engine/base/Events.h"

#include <algorithm>

#include "engine/base/Forever.h"

namespace engine {

Events& Events::instance() {
  return forever<Events>();
}

ListenerId Events::listen(std::string_view name, Listener listener) {
  const ListenerId id = ++lastId_;
  byName_[std::string(name)].push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
  names_.emplace(id, name);
  return id;
}

void Events::remove(ListenerId id) {
  const auto name = names_.extract(id);
  if (!name) return;
  auto& entries = byName_[name.mapped()];
  const auto found = std::ranges::find_if(entries, [id](auto& entry) { return entry->id == id; });
  // The listener's captures die last, as their destructors may come back here.
  const auto entry = *found;
  entry->removed = true;
  entries.erase(found);
  if (entries.empty()) byName_.erase(name.mapped());
}

void Events::removeAll(std::string_view name) {
  for (auto found = byName_.find(name); found != byName_.end(); found = byName_.find(name)) {
    remove(found->second.back()->id);
  }
}

void Events::post(std::string_view name, const EventData& data) {
  const auto found = byName_.find(name);
  if (found == byName_.end()) return;
  // The copy keeps a listener that removes itself alive until it has returned.
  const auto entries = found->second;
  for (const auto& entry : entries) {
    if (!entry->removed) entry->listener(data);
  }
}

void Events::clear() {
  while (!names_.empty()) remove(names_.begin()->first);
}

}  // namespace engine
