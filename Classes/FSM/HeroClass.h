#pragma once

// The class tree: the starting class becomes one of four base classes, and base class c becomes
// c * 10 + 1 or c * 10 + 2. A base class with its two advanced classes is a family.
namespace HeroClass {

inline constexpr int kAdventurer = 1;
inline constexpr int kWarrior = 2;
inline constexpr int kMage = 3;
inline constexpr int kPastor = 4;
inline constexpr int kRobber = 5;
inline constexpr int kBaseClasses[] = {kWarrior, kMage, kPastor, kRobber};

constexpr int FirstAdvanced(int baseClass) {
  return baseClass * 10 + 1;
}
constexpr int SecondAdvanced(int baseClass) {
  return baseClass * 10 + 2;
}

// The base class of the family; 0 for the starting class and for unknown ids.
constexpr int FamilyOf(int classId) {
  for (int base : kBaseClasses) {
    if (classId == base || classId == FirstAdvanced(base) || classId == SecondAdvanced(base)) {
      return base;
    }
  }
  return 0;
}

// The building of the guild hall that teaches the class (9, 11, 13 or 15), or 0.
constexpr int GuildHallOf(int classId) {
  const int family = FamilyOf(classId);
  return family == 0 ? 0 : 5 + 2 * family;
}

}  // namespace HeroClass
