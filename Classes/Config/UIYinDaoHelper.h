#pragma once

#include <string>
#include <vector>

// The guided screens, each with its own list of lines. The number is the list's place and is part
// of the saved key that marks the lines as read, so it never changes.
enum class TipGroup : int {
  kWelcome = 0,
  kHeroes = 1,
  kRecruitment = 2,
  kMissions = 3,
  kTeams = 4,
  kHiring = 5,
  kBuildings = 6,
  kManufacture = 7,
  kSelling = 8,
  kOrders = 9,
  kResearch = 10,
  kSkills = 11,
};

// What the tutorial's speech box says: a list of lines for each guided screen. These texts are in
// simplified Chinese whatever the language.
class UIYinDaoHelper {
 public:
  using Lines = std::vector<std::string>;

  static const Lines tip0, tip1, tip2, tip3, tip4, tip5, tip6, tip7, tip8, tip9, tip10, tip11;
  static const std::vector<Lines> tips;

  // An empty text when the list has no such line.
  static std::string Line(TipGroup group, int line);
};
