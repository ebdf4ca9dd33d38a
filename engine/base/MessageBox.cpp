/*
 * Holds notices until takeMessage() collects them: a queue for those that must be read, and a
 * single slot for the newest other one. The state is shared by the whole process and has no lock,
 * so the calls must not overlap between threads.
 */
#include "engine/base/MessageBox.h"

#include <deque>
#include <utility>

#include "engine/base/Forever.h"

namespace engine {
namespace {

struct Pending {
  std::deque<Message> toRead;
  std::optional<Message> newest;
  std::set<std::string, std::less<>> withdrawn;
};

Pending& pending() {
  return forever<Pending>();
}

}  // namespace

void showMessageBox(std::string title, std::string text, MessagePlace place, std::string about) {
  pending().newest = Message{std::move(title), std::move(text), place, false, std::move(about)};
}

void withdrawMessage(std::string_view about) {
  Pending& waiting = pending();
  if (waiting.newest && waiting.newest->about == about) waiting.newest.reset();
  // Noted even if the slot was just cleared, since an earlier notice about the same thing may be
  // on show.
  waiting.withdrawn.emplace(about);
}

std::set<std::string, std::less<>> takeWithdrawn() {
  return std::exchange(pending().withdrawn, {});
}

void showMessageToRead(std::string title, std::string text) {
  pending().toRead.push_back(
      Message{std::move(title), std::move(text), MessagePlace::kCentre, true});
}

std::optional<Message> takeMessage() {
  Pending& waiting = pending();
  // The slot is looked at only once the queue is empty, and is emptied as it is handed over.
  if (waiting.toRead.empty()) return std::exchange(waiting.newest, std::nullopt);
  Message first = std::move(waiting.toRead.front());
  waiting.toRead.pop_front();
  return first;
}

}  // namespace engine
