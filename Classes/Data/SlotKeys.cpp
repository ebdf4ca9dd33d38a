#include "Classes/Data/SlotKeys.h"

namespace SlotKey {

std::string PackCounter(int packId) {
  return "SJ" + std::to_string(packId);
}

std::string TutorialStep(int step) {
  return "YD" + std::to_string(step);
}

std::string ShareReward(int platform) {
  return "SharePlatType" + std::to_string(platform);
}

std::string Adventurer(int id) {
  return "hero" + std::to_string(id);
}

}  // namespace SlotKey
