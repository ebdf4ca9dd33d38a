/*
 * Keeps a setter for each property that writes into the screen's variable by reference, so the
 * variable must still exist when the layout is read. Text without a number gives an int or float
 * 0.
 */
#include "engine/layout/Binder.h"

#include <cstdlib>

namespace engine {

void Binder::Property(std::string name, int& value) {
  properties_[std::move(name)] = [&value](const std::string& text) {
    value = std::atoi(text.c_str());
    return true;
  };
}

void Binder::Property(std::string name, float& value) {
  properties_[std::move(name)] = [&value](const std::string& text) {
    value = std::strtof(text.c_str(), nullptr);
    return true;
  };
}

void Binder::Property(std::string name, std::string& value) {
  properties_[std::move(name)] = [&value](const std::string& text) {
    value = text;
    return true;
  };
}

}  // namespace engine
