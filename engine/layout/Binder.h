#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

namespace engine {

// Writes a handler's own name to the debug log. A handler that code calls too, or that a
// question calls back on yes, writes it this way in its own body, so that such a call logs as a
// tap does; it is then bound with Button, not LoggedButton, so that a tap writes it once.
inline void LogHandler(std::string_view name) {
  Log::debug("{}", name);
}

// Work that writes a handler's name before it runs: the call back of a handler that a question
// runs again on yes.
inline std::function<void()> Logged(std::string name, std::function<void()> work) {
  return [name = std::move(name), work = std::move(work)] {
    LogHandler(name);
    if (work) work();
  };
}

// A screen says here what its layout may name: members, button handlers, timeline callbacks and
// properties. The reader reports a name that only one side knows.
class Binder {
 public:
  explicit Binder(Node& screen) : screen_(screen) {}

  // Never left null: if the layout lacks the member, it points at a node that is not shown.
  template <class T>
  void Member(std::string name, T*& member) {
    OptionalMember(name, member);
    members_[name].standIn = []() -> Node* { return make<T>(); };
  }
  // For a member that only some of the class's layouts have. It stays null in the others.
  template <class T>
  void OptionalMember(std::string name, T*& member) {
    members_[std::move(name)].assign = [&member](Node* node) {
      return (member = dynamic_cast<T*>(node)) != nullptr;
    };
  }
  // A numbered series: Members("mBar", mBar) binds "mBar0", "mBar1" and so on.
  template <class T, std::size_t N>
  void Members(const std::string& prefix, std::array<T*, N>& members, std::size_t first = 0) {
    for (std::size_t i = 0; i < N; ++i) Member(prefix + std::to_string(first + i), members[i]);
  }

  void Button(std::string name, Handler handler) {
    handlers_[std::move(name)] = std::move(handler);
  }
  template <class Screen>
  void Button(std::string name, void (Screen::*method)(Sender, Event)) {
    Button(std::move(name), [screen = &static_cast<Screen&>(screen_), method](Sender s, Event e) {
      (screen->*method)(s, e);
    });
  }

  // A handler that first writes its own name to the debug log, then runs.
  void LoggedButton(const std::string& name, Handler handler) {
    Button(name, [name, handler = std::move(handler)](Sender s, Event e) {
      LogHandler(name);
      if (handler) handler(s, e);
    });
  }
  template <class Screen>
  void LoggedButton(const std::string& name, void (Screen::*method)(Sender, Event)) {
    LoggedButton(name, [screen = &static_cast<Screen&>(screen_), method](Sender s, Event e) {
      (screen->*method)(s, e);
    });
  }

  void Callback(std::string name, std::function<void()> callback) {
    callbacks_[std::move(name)] = std::move(callback);
  }
  template <class Screen>
  void Callback(std::string name, void (Screen::*method)()) {
    Callback(std::move(name),
             [screen = &static_cast<Screen&>(screen_), method] { (screen->*method)(); });
  }

  // A timeline callback that first writes its own name to the debug log, then runs.
  template <class Screen>
  void LoggedCallback(const std::string& name, void (Screen::*method)()) {
    Callback(name, [name, screen = &static_cast<Screen&>(screen_), method] {
      LogHandler(name);
      (screen->*method)();
    });
  }

  // An attribute of the layout's root, or of the element that embeds the class.
  void Property(std::string name, int& value);
  void Property(std::string name, float& value);
  void Property(std::string name, std::string& value);
  // An attribute that names one of the class's modes, read into its enum. A name that is not
  // among them is a fault in the layout; the value then stays as it was.
  //   b.Mode("mode", mode_, {{"upload", Kind::kUpload}, {"download", Kind::kDownload}});
  template <class Enum>
  void Mode(std::string name, Enum& value,
            std::initializer_list<std::pair<std::string_view, Enum>> names) {
    properties_[std::move(name)] = [&value, names = std::vector(names)](const std::string& text) {
      for (const auto& [word, mode] : names) {
        if (word == text) {
          value = mode;
          return true;
        }
      }
      return false;
    };
  }

 private:
  friend class LayoutReader;

  struct Slot {
    std::function<bool(Node*)> assign;
    Node* (*standIn)() = nullptr;
    bool bound = false;
  };

  Node& screen_;
  std::map<std::string, Slot> members_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::function<void()>> callbacks_;
  // Each takes the attribute's text and says whether it could read it.
  std::map<std::string, std::function<bool(const std::string&)>> properties_;
};

}  // namespace engine
