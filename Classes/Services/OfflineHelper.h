#pragma once

class Hero;
struct timefoundConfig;

// The income for time away that is too long to replay.
class OfflineHelper {
 public:
  // Pays every free adventurer and the town, then saves.
  static void CalOffline(int minutes);
  // Pays one adventurer, and the town what it earns through that adventurer.
  static void HeroDrop(Hero* hero, int minutes);
  // The town earns nothing on its own.
  static void WorldDrop(int /*minutes*/) {}
};

namespace Helper {

// The tier of income for a battle score, limited to the dungeons that are open; null for none.
const timefoundConfig* mapIndex(int battleScore);

}  // namespace Helper
