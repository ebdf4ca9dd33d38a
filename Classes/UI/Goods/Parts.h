#pragma once

#include "Classes/UI/Common/Screen.h"

// The first part of the class in a screen's own tree, such as the tab strip or a filter that its
// layout embeds; null when there is none.
template <class T>
T* PartOf(Node& screen) {
  T* found = nullptr;
  screen.walk([&found](Node& node) {
    if (!found) found = dynamic_cast<T*>(&node);
    return !found;
  });
  return found;
}
