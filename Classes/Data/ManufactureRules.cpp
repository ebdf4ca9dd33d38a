/*
 * Settles what finished jobs turn into: item, quality, achievements and research points.
 * CollectFinishedManufacture takes one due job from the town's queue and passes it to
 * CompleteManufacture, which rolls the quality, stocks the goods and credits points piece by
 * piece. The forecast and the final roll share the chances worked out by QualityChances. Random
 * draws come from engine::Random::rules().
 */
#include "Classes/Data/ManufactureRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "engine/base/Random.h"

namespace {

constexpr int kQualities = 5;
constexpr int kPointTypes = 3;

// By quality index. A chance may lie below 0 or above 1.
using Chances = std::array<float, kQualities>;

const itemConfig& ItemRow(int itemId) {
  return itemConfigMgr::Instance().Get(ItemRowOf(itemId));
}

float Strength(int itemId) {
  return static_cast<float>(ItemRow(itemId).power);
}

float QualityConstant(int quality, std::string_view suffix) {
  return Tuning::Float(Tuning::Format("Material.Quality{}{}"_tuning, quality, suffix));
}

// What a piece brings to the job.
float Score(int itemId) {
  return Strength(itemId) * QualityConstant(ItemQualityOf(itemId), "C");
}

// The formula's own piece and the extras add up to a score, measured against thresholds of the
// product's strength times a tuned constant. With thresholds of 100, 300 and 400 for qualities 1,
// 3 and 4, a score of 360 gives quality 3 a chance of (360 - 300) / (400 - 100) = 0.2, before
// scale and bonus.
Chances QualityChances(int formulaId, const std::vector<int>& extras) {
  float score = Score(formulaId);
  for (int extra : extras) score += Score(extra);
  const auto threshold = [strength = Strength(formulaId)](int quality) {
    return strength * QualityConstant(quality, "E");
  };
  const float bonus = 1.f + NpcBufferHelper::EquBuffQaulity(formulaId) / 100.f;

  Chances chances{};
  for (int quality = 1; quality <= kQualities; ++quality) {
    // Quality 5 reads the threshold of a sixth, so the tuning needs that constant too.
    const float span = threshold(quality + 1) - threshold(1);
    // A product without strength would divide by zero and reach the top quality for sure.
    if (span <= 0.f) continue;
    const float scale = QualityConstant(quality, "Rate") / 100.f;
    chances[quality - 1] = (score - threshold(quality)) / span * scale * bonus;
  }
  return chances;
}

// With chances of 0.3, 0.1 and -0.2 at indexes 2, 3 and 4, and a lower `base`, the forecast is 3.
int BestPossible(int base, const Chances& chances) {
  int index = kQualities - 1;
  while (index > base && chances[index] <= 0.f) --index;
  return index;
}

int DrawPointType(int quality) {
  const Tuning::Formatted chances =
      Tuning::Format("WorkShop.Quality{}ReserchTypeE"_tuning, quality);
  // The highest type is tried first, with a fresh roll for each: a chance of 20 succeeds on rolls
  // 1 to 20. If none succeeds, the piece earns no points.
  for (int type = kPointTypes; type >= 1; --type) {
    const int roll = engine::Random::rules().range(1, 100);
    if (static_cast<float>(roll) <= Tuning::Series(chances, type)) return type;
  }
  return 0;
}

int DrawProductRow(int formulaId) {
  const auto rows = Helper::SplitInts(formulaConfigMgr::Instance().Get(formulaId).items);
  // A list of fewer than two rows leaves the formula's own row, without a draw.
  return rows.size() > 1 ? engine::Random::rules().pick(rows) : ItemRowOf(formulaId);
}

void CountPiecesMade(int itemId, int count) {
  static constexpr std::array kByCategory{QuestType::kWeaponsMade, QuestType::kArmorMade,
                                          QuestType::kJewelryMade};
  const int category = DataHelper::FilterItems(itemId);
  if (category < 0 || category >= std::ssize(kByCategory)) return;
  AchievementHelper::Instance().UpdateAchievement(kByCategory[category],
                                                  AchievementHelper::kAnyTarget, count, true);
}

}  // namespace

int QualityRate(int formulaId, const std::vector<int>& extras, float& rate, bool roll) {
  const int base = std::clamp(ItemQualityOf(formulaId), 1, kQualities) - 1;
  rate = 1.f;
  if (extras.empty()) return base;

  const Chances chances = QualityChances(formulaId, extras);
  const int reached =
      roll ? QualityRate(base, kQualities - 1, chances.data()) : BestPossible(base, chances);
  // A chance may exceed 1, so it is capped. Staying at the formula's own quality keeps the rate at
  // 1.
  if (reached > base) rate = std::min(chances[reached], 1.f);
  return reached;
}

// An index is tried only after those above it have failed. Chances of 0.2 at index 4 and 0.5 at
// index 3 yield 4 in 20% of calls and 3 in 0.8 x 0.5 = 40%.
int QualityRate(int low, int high, const float* chances) {
  for (int index = high; index >= low; --index) {
    // Every step draws, so the dice run alike whatever the chances. A chance of 0 or less is
    // never taken, not even by a draw of exactly 0.
    const float draw = engine::Random::rules().real();
    if (chances[index] > 0.f && draw <= chances[index]) return index;
  }
  return low;
}

StudyPoints createStudyPointsByEqu(int itemId, int quality) {
  const int type = DrawPointType(quality);
  if (type == 0) return {};

  const int base =
      static_cast<int>(Tuning::Series("WorkShop.LvReserchPointsE"_tuning, ItemRow(itemId).level));
  // Fractions are cut here and again after the bonus: a base of 15 at a ratio of 0.5 gives 7, and
  // a 10% bonus makes 7.7, again 7.
  const int ofType = static_cast<int>(Tuning::Series("WorkShop.QualityReserchR"_tuning, type) *
                                      static_cast<float>(base));
  const float bonus = NpcBufferHelper::EquBuffPoint(itemId) / 100.f + 1.f;
  const int points = static_cast<int>(bonus * static_cast<float>(ofType));
  DataManager::Instance().researchPoints[type - 1] += points;
  return {type, points};
}

int CompleteManufacture(int formulaId, const std::vector<int>& extras, int count) {
  float rate = 0.f;
  // One roll decides for the whole batch, so its pieces share one id; research points are rolled
  // piece by piece.
  const int quality = QualityRate(formulaId, extras, rate, true) + 1;
  const int itemId = MakeItemId(DrawProductRow(formulaId), quality);

  DataManager::Instance().UpdateWorldBagItemNum(itemId, count);
  CountPiecesMade(itemId, count);
  for (int piece = 0; piece < count; ++piece) createStudyPointsByEqu(itemId, quality);
  return itemId;
}

std::optional<FinishedManufacture> CollectFinishedManufacture() {
  DataManager& town = DataManager::Instance();
  const auto due = std::ranges::find_if(
      town.manufactureQueue, [](const auto& job) { return job.second.SecondsLeft() < 1; });
  if (due == town.manufactureQueue.end()) return std::nullopt;

  const int formulaId = due->first;
  int gold = 0, chance = 0, quality = 0;
  std::vector<int> materials, extras;
  town.ManufactureMapItem(formulaId, gold, chance, quality, materials, extras);

  // CompleteManufacture adds the points straight to the town, so the job's share is the difference
  // between before and after.
  const auto pointsBefore = town.researchPoints;
  FinishedManufacture job;
  job.count = town.ManufactureItemNum(formulaId);
  job.itemId = CompleteManufacture(formulaId, extras, job.count);
  std::ranges::transform(town.researchPoints, pointsBefore, job.researchPoints.begin(),
                         std::minus());
  // Deleted last, as the count and the extras are read from the job above.
  town.DelManufactureMap(formulaId);
  return job;
}
