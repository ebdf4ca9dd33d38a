#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Classes/Data/DataManager.h"

class Hero;

// The fixture for tests of the rules: an empty town in slot 0 of a store that lives in memory, a
// clock that stands still, a seeded random source, English texts and no screen.
class RulesTest : public ::testing::Test {
 public:
  static constexpr int kStartTime = 1'800'000'000;

  // Clears the battles, the adventurers and the town, and loads them from the current slot.
  static void Reload();
  static void SaveAndReload();
  // An adventurer with the next free id, in town.
  static Hero& AddHero(int classId = 1, int spId = -1);
  // Makes every random draw land at this point of its range: 0 the low end, 0.999 the high end.
  static void FixRandom(double unit);

 protected:
  RulesTest();
  ~RulesTest() override;

  DataManager& data = DataManager::Instance();
  // The wall clock. Add to it to let time pass.
  double now = kStartTime;
  // The error lines logged so far.
  std::vector<std::string> errors;
};
