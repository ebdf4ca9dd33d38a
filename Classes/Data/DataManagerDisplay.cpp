#include <fmt/printf.h>

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "engine/text/Label.h"

std::string DataManager::FormatTime(const char* format, int seconds) {
  seconds = std::max(0, seconds);
  return fmt::sprintf(format, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void DataManager::setVisible(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

void DataManager::SetTTFDimensions(engine::Label* label) {
  if (label && label->parent()) label->setBox(label->parent()->size());
}
