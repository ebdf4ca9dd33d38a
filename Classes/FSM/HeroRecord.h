#pragma once

#include <string>

#include "Classes/Util/Json.h"

class Hero;

// The stored form of an adventurer: {"info": [...], "map": [...], ...}, all arrays.
class HeroRecord {
 public:
  // The record in compact JSON.
  static std::string Text(const Hero& hero);
  // Whether Read would take the record.
  static bool IsSound(const Json& record);
  // Repairs what is out of range. A record without a sound "info" is refused and changes
  // nothing; any other damaged array reads as empty.
  static bool Read(const Json& record, Hero& hero);

 private:
  static void ReadInfo(const Json& info, Hero& hero);
};
