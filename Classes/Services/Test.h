#pragma once

// Checks for whoever edits the tables. Each writes a debug line for a reference that leads nowhere.
class Test {
 public:
  // The region of every mission.
  static void checkMisson();
  // The monsters of one army. An absent army is added as an empty row.
  static void checkMonster(int armyId);
  // The armies of every floor and road. Each absent one is reported once.
  static void checkFore();
};
