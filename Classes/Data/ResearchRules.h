#pragma once

#include <array>

struct workshopConfig;

// Formula research: green, blue and purple points and gold buy one random formula.
namespace Research {

inline constexpr int kGrades = 3;
using Points = std::array<int, kGrades>;

int Total(const Points& points);
// The most points that the workshop's level lets one research take.
int PointCap();
// The research level that the points reach, or null when they are too few.
const workshopConfig* LevelOf(const Points& points);
// The points weighted by their grades.
int Score(const Points& points);
int Price(const workshopConfig& level);

struct Odds {
  // From 1 to 5, or -1 for none.
  int quality = -1;
  int percent = 0;
};

// Tries each quality from the best down. For display the first with any chance is taken;
// otherwise each is rolled for.
Odds DevelopQualityRate(const workshopConfig& level, int score, bool display);

// Falls back on a lower quality, and at last on the first knife, where a level has no such formula.
int GetRandomFormulaByLev(int formulaLevel, int quality);

struct Outcome {
  int formulaId = 0;
  bool isNew = false;
  // A formula that was known already gives part of the stake back.
  Points pointsBack{};
  int goldBack = 0;
};

// Spends the points and the gold, which the caller has checked, on a formula of that quality.
Outcome Run(const workshopConfig& level, const Points& points, int quality);

}  // namespace Research
