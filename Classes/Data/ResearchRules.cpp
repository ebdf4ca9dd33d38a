/*
 * Turns research points and gold into one formula. The total of the points selects the level in
 * LevelOf, and their weighted Score sets the odds in DevelopQualityRate. Run takes the level and a
 * quality already drawn, picks the formula, settles the costs, and then either learns the formula
 * or gives part of the stake back.
 */
#include "Classes/Data/ResearchRules.h"

#include <algorithm>
#include <numeric>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/TownLog.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

constexpr int kAdventureKnife = 999101;

// A random share of a stake, between the two constants named after "Points" or "Golds".
int ResearchRefund(int stake, std::string_view kind) {
  // An empty stake returns before a random number is drawn. Otherwise the percentages become a
  // fraction and the result is truncated: a stake of 55 at a drawn share of 0.3 gives back 16.
  if (stake < 1) return 0;
  const auto share = [kind](std::string_view end) {
    return Tuning::Float(Tuning::Format("WorkShop.LvReserch{}Back{}R"_tuning, kind, end)) / 100.f;
  };
  return static_cast<int>(static_cast<float>(stake) *
                          engine::Random::rules().real(share("Min"), share("Max")));
}

void LearnResearchedFormula(int formulaId) {
  DataManager::Instance().formulas.push_back(formulaId);
  AchievementHelper::Instance().UpdateAchievement(QuestType::kFormulas,
                                                  AchievementHelper::kAnyTarget, 1, true);
  WriteTownLog(BuildingId::kWorkshop, LogLine::kResearched, fmt::format("f{}", formulaId));
}

}  // namespace

namespace Research {

int Total(const Points& points) {
  return std::accumulate(points.begin(), points.end(), 0);
}

int PointCap() {
  const workshopConfigMgr& levels = workshopConfigMgr::Instance();
  const auto* level = levels.Find(DataManager::Instance().GetBuildingLev(BuildingId::kWorkshop));
  // A workshop level without a row, such as one not in the table, uses the cap of level 1.
  return (level ? *level : levels.Get(1)).scoreMax;
}

const workshopConfig* LevelOf(const Points& points) {
  const workshopConfig* reached = nullptr;
  for (const auto& [number, level] : workshopConfigMgr::Instance()) {
    // The last match wins, so the rows must come in order of rising scoreMin: with minimums of 10,
    // 50 and 100, a total of 60 ends on the second.
    if (level.scoreMin <= Total(points)) reached = &level;
  }
  return reached;
}

int Score(const Points& points) {
  float score = 0.f;
  for (int grade = 0; grade < kGrades; ++grade) {
    const float weight = Tuning::Float(Tuning::Format("WorkShop.P{}Cost"_tuning, grade + 1));
    // Summed as fractions and truncated once at the end. Points of 10, 5 and 2 at weights of 1, 2
    // and 4 score 28.
    score += static_cast<float>(points[grade]) * weight;
  }
  return static_cast<int>(score);
}

int Price(const workshopConfig& level) {
  return WithPercentBonus(level.gold, NpcBufferHelper::NpcBuffer(NpcBonus::kResearchPrice));
}

Odds DevelopQualityRate(const workshopConfig& level, int score, bool display) {
  const auto thresholds = level.QualityBases();
  for (int quality = std::ssize(thresholds); quality >= 1; --quality) {
    const float share = static_cast<float>(score) / static_cast<float>(thresholds[quality - 1]);
    const float correction = Tuning::Float(Tuning::Format("WorkShop.Q{}R"_tuning, quality));
    // A score of 50 against a threshold of 200 with a correction of -5 gives 20 percent.
    const int chance = static_cast<int>(share * 100.f + correction);
    if (chance <= 0) continue;
    // For display no number is drawn, so showing the odds does not disturb the rolls. When
    // rolling, a miss goes on to the next lower quality: with chances of 20 and then 50 percent,
    // the second comes up in 40 percent of tries.
    if (display || engine::Random::rules().range(1, 100) <= chance) {
      return {quality, std::min(chance, 100)};
    }
  }
  // The quality of -1 leads GetRandomFormulaByLev to the knife.
  return {};
}

int GetRandomFormulaByLev(int formulaLevel, int quality) {
  if (quality <= 0) return kAdventureKnife;
  std::vector<int> ids;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    if (formula.type == FormulaKind::kEquipment && formula.lv == formulaLevel &&
        formula.quality == quality) {
      ids.push_back(id);
    }
  }
  // Each step lowers the quality by one, so the search ends at the check for 0 at the latest.
  if (ids.empty()) return GetRandomFormulaByLev(formulaLevel, quality - 1);
  return engine::Random::rules().pick(ids);
}

Outcome Run(const workshopConfig& level, const Points& points, int quality) {
  DataManager& town = DataManager::Instance();
  // Before the keeper's experience, which may change it.
  const int price = Price(level);
  Outcome outcome{.formulaId = GetRandomFormulaByLev(level.formulaLevel, quality)};
  engine::Log::debug("获得配方{}", outcome.formulaId);
  NpcBufferHelper::CalExp4(Npc::kWorkshop, outcome.formulaId);
  town.TrySpend(Currency::kGold, price);
  for (int grade = 0; grade < kGrades; ++grade) town.researchPoints[grade] -= points[grade];

  // Must be asked before the formula is learned, since learning adds it to this same list.
  outcome.isNew = std::ranges::count(town.formulas, outcome.formulaId) == 0;
  if (outcome.isNew) {
    LearnResearchedFormula(outcome.formulaId);
    return outcome;
  }
  // The whole stake has been taken above, and each grade now draws its own share to return; the
  // gold draws another.
  for (int grade = 0; grade < kGrades; ++grade) {
    outcome.pointsBack[grade] = ResearchRefund(points[grade], "Points");
    town.researchPoints[grade] += outcome.pointsBack[grade];
  }
  outcome.goldBack = ResearchRefund(price, "Golds");
  town.AddCoin(outcome.goldBack);
  return outcome;
}

}  // namespace Research
