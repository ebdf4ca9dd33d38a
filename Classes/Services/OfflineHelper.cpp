/*
 * Pays the income of a long absence in one step from tables. CalOffline goes through the
 * adventurers that are neither employed nor dismissed; HeroDrop turns a battle score into a tier
 * through Helper::mapIndex and pays by that tier's rates per minute, partly to the adventurer and
 * partly to the town. The single save comes after all have been paid.
 */
#include "Classes/Services/OfflineHelper.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroPreview.h"
#include "engine/base/Random.h"

namespace {

// How far up its tier an adventurer must be to find materials and earn reputation.
constexpr float kSeasonedRatio = 0.6f;

// Every grant has its own luck.
int Earn(float ratePerMinute, int minutes) {
  const float luck = engine::Random::rules().real(Tuning::Float("World.JumpTimeExpRMin"_tuning),
                                                  Tuning::Float("World.JumpTimeExpRMax"_tuning));
  // The cast drops the fraction: a rate of 0.5 with luck 0.9 over 15 minutes is 6.75 and pays 6.
  return static_cast<int>(ratePerMinute * luck * static_cast<float>(minutes));
}

// Only materials that the town knows of are picked up.
void FindMaterials(Hero& hero, int tier, int minutes) {
  const std::string area = std::to_string(tier);
  for (const auto& [id, order] : DataManager::Instance().materialOrders) {
    const materialConfig* material = DataHelper::FindMaterial(id);
    if (material && material->dropAreas.find(area) != std::string::npos) {
      hero.bag[id] += Earn(material->dropRate, minutes);
    }
  }
}

}  // namespace

// Walks from the last tier down to the one that holds the score, then on to the first that is
// open: with a score in tier 5 and tiers 5 and 4 closed, an open tier 3 is returned.
const timefoundConfig* Helper::mapIndex(int battleScore) {
  bool matched = false;
  const timefoundConfigMgr& tiers = timefoundConfigMgr::Instance();
  for (auto row = tiers.rbegin(); row != tiers.rend(); ++row) {
    const auto& [id, tier] = *row;
    if (tier.scoreMin <= battleScore && battleScore <= tier.scoreMax) matched = true;
    if (matched && DataManager::Instance().IsMapOpened(id)) return &tier;
  }
  return nullptr;
}

void OfflineHelper::CalOffline(int minutes) {
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    // Only the dismissal mark itself stays home; any other timer at or below 0 earns.
    if (!hero->IsEmployed() && hero->hireTimer != Hero::kDismissed) HeroDrop(hero.get(), minutes);
  }
  WorldDrop(minutes);
  DataManager::Instance().Save(true);
}

void OfflineHelper::HeroDrop(Hero* hero, int minutes) {
  const int score = HeroPreview::BattleScore(*hero);
  const timefoundConfig* tier = Helper::mapIndex(score);
  if (!tier) return;

  // After a fall to a lower tier the ratio can pass 1: a score of 900 in a tier from 200 to 400
  // gives 3.5, which multiplies the world experience below.
  const float ratio = static_cast<float>(score - tier->scoreMin) /
                      static_cast<float>(tier->scoreMax - tier->scoreMin);
  if (ratio >= kSeasonedRatio) {
    FindMaterials(*hero, tier->id, minutes);
    hero->AddReputation(Earn(tier->reputationRate, minutes));
  }
  hero->AddCoin(Earn(static_cast<float>(tier->heroCoinRate), minutes));
  hero->AddExp(Earn(static_cast<float>(tier->heroExpRate), minutes));
  DataManager::Instance().AddCoin(Earn(tier->townCoinRate, minutes));
  DataManager::Instance().AddWorldExp(Earn(tier->worldExpRate * ratio, minutes), true);
}
