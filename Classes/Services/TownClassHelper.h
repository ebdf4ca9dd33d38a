#pragma once

#include <array>
#include <string>

// How far the town is with one condition of a promotion.
struct QuestProgress {
  bool IsMet() const { return value >= target; }
  bool operator==(const QuestProgress&) const = default;

  int value = 0;
  int target = 0;
};

namespace Helper {

// Measures a condition and gives its kind and text. One that is unknown is never met.
QuestProgress CheckQuest(int conditionId, int& kind, std::string& text);

}  // namespace Helper

// The conditions for promoting the town.
class TownClassHelper {
 public:
  struct Condition {
    // 0 in a slot that the class does not use.
    int kind = 0;
    std::string text;
    QuestProgress progress;
  };
  using Conditions = std::array<Condition, 6>;

  // Measures every condition of a class into its slot. False if one is not met, or there is no
  // such class.
  static bool CheckTownUpdate(int townClass, Conditions& conditions);
};
