#include "engine/base/MessageBox.h"

#include <deque>
#include <utility>

#include "engine/base/Forever.h"

namespace engine {
namespace {

struct Pending {
  std::deque<Message> toRead;
  std::optional<Message> newest;
};

Pending& pending() {
  return forever<Pending>();
}

}  // namespace

void showMessageBox(std::string title, std::string text, MessagePlace place) {
  pending().newest = Message{std::move(title), std::move(text), place};
}

void showMessageToRead(std::string title, std::string text) {
  pending().toRead.push_back(
      Message{std::move(title), std::move(text), MessagePlace::kCentre, true});
}

std::optional<Message> takeMessage() {
  Pending& waiting = pending();
  if (waiting.toRead.empty()) return std::exchange(waiting.newest, std::nullopt);
  Message first = std::move(waiting.toRead.front());
  waiting.toRead.pop_front();
  return first;
}

}  // namespace engine
