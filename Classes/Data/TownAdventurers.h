#pragma once

#include <set>
#include <string>

// What the town's records ask about its adventurers, who stand a layer above them: the recruits'
// names are drawn apart from theirs, and the gashapon counts the special ones in town. The
// adventurers install themselves here when they are first asked for; until then the town has none.
class TownAdventurers {
 public:
  static const TownAdventurers& Instance();
  // The adventurers must outlive their use.
  static void Install(const TownAdventurers& adventurers);

  virtual ~TownAdventurers() = default;

  // The names they were given when they were made, before any the player chose.
  virtual std::set<std::string> GeneratedNames() const = 0;
  // Whether that special adventurer is in town.
  virtual bool IsSpHeroExist(int spId) const = 0;
};
