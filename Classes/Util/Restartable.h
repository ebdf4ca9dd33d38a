#pragma once

#include <memory>

// Holds the one T of a service that tests start afresh, as a new run of the game would.
template <class T>
class Restartable {
 public:
  static T& Get() {
    std::unique_ptr<T>& instance = Slot();
    if (!instance) instance = std::make_unique<T>(Key());
    return *instance;
  }
  static void Destroy() { Slot().reset(); }

  // T's constructor takes one of these, which nobody else can make.
  class Key {
    friend Restartable;
    Key() = default;
  };

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
