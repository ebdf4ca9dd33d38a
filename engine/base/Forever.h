#pragma once

namespace engine {

// The one T of the process. It is never destroyed, so other singletons may still use it from
// their destructors at exit.
template <class T>
T& forever() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace engine
