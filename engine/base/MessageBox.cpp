#include "engine/base/MessageBox.h"

#include <utility>

#include "engine/base/Forever.h"

namespace engine {

void showMessageBox(std::string title, std::string text, MessagePlace place) {
  forever<std::optional<Message>>() = Message{std::move(title), std::move(text), place};
}

std::optional<Message> takeMessage() {
  return std::exchange(forever<std::optional<Message>>(), std::nullopt);
}

}  // namespace engine
