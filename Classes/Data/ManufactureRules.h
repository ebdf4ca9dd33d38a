#pragma once

#include <array>
#include <optional>
#include <vector>

// The quality that a formula reaches with extra pieces thrown in, as an index from 0 to 4, and in
// `rate` the chance of it. Without `roll` this is the forecast: the best that has any chance.
int QualityRate(int formulaId, const std::vector<int>& extras, float& rate, bool roll);
// Rolls for each index from `high` down, and returns the first that succeeds, else `low`.
int QualityRate(int low, int high, const float* chances);

struct StudyPoints {
  // 1 green, 2 blue, 3 purple.
  int type = 0;
  int points = 0;
};

// Credits the research points for one manufactured piece.
StudyPoints createStudyPointsByEqu(int itemId, int quality);

// Turns a finished job into `count` pieces in the warehouse, with their achievements and research
// points, and returns their id. Removing the job and saving are the caller's.
int CompleteManufacture(int formulaId, const std::vector<int>& extras, int count);

// What a job has made.
struct FinishedManufacture {
  int itemId = 0;
  int count = 0;
  // The green, blue and purple points it earned.
  std::array<int, 3> researchPoints{};
};

// Completes the first job whose time is up and takes it off the queue. Saving is the caller's.
std::optional<FinishedManufacture> CollectFinishedManufacture();
