/*
 * Draws the adventurers offered for recruitment and lists talent ids by group.
 * AdventurersAppearQualityRate rolls how many come, draws one personality pool for the whole
 * batch, and has DrawCandidate build each candidate from it. The pool holds one talent of each
 * traitSet, so a candidate never gets two of the same set.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "engine/base/Random.h"

namespace {

// The talent table's group of personalities. The groups below it can be learned.
constexpr int kPersonalityTalent = 999;
constexpr int kSpecialHeroTalent = 1001;

constexpr int kTopQuality = 5;
constexpr int kPortraitVariants = 3;
constexpr int kMostTalents = 3;

int Roll(int low, int high) {
  return engine::Random::rules().range(low, high);
}

// `refresh` is the part of the constants' names that tells the paid refresh from the free one.
int DrawQuality(std::string_view refresh) {
  const int roll = Roll(1, 100);
  // One roll is held against the rates from the top quality down, so each rate must include those
  // above it. With 5 for quality 5 and 15 for quality 4, a roll of 12 gives 4. Quality 1 has no
  // rate and takes what is left.
  for (int quality = kTopQuality; quality > 1; --quality) {
    if (roll <=
        Tuning::Int(Tuning::Format("Adventurers.{}AppearQuality{}Rate"_tuning, refresh, quality))) {
      return quality;
    }
  }
  return 1;
}

peopleInfo DrawCandidate(std::string_view refresh, const std::vector<int>& talentPool) {
  peopleInfo candidate;
  candidate.gender = Roll(0, 1);
  DataManager::CreateHeroName(candidate);
  candidate.variant = Roll(0, kPortraitVariants - 1);
  candidate.quality = DrawQuality(refresh);
  candidate.talents = DataHelper::DrawPersonality(talentPool);
  const int topLevel = static_cast<int>(NpcBufferHelper::NpcBuffer(NpcBonus::kRecruitLevel));
  // The bonus is cut to a whole level, so 3.9 rolls up to 3. Below 1 the candidate keeps its
  // default experience.
  if (topLevel >= 1) candidate.exp = DataHelper::HeroTotalExpByLev(Roll(1, topLevel));
  return candidate;
}

void AppendTalentsOf(int group, std::vector<int>& out) {
  for (const auto& [id, talent] : giftConfigMgr::Instance()) {
    if (talent.group == group) out.push_back(id);
  }
}

}  // namespace

int DataHelper::AdventurersAppearQualityRate(int mode, std::vector<peopleInfo>& out) {
  const std::string_view refresh = mode == 0 ? "" : "Token";
  const int count = Roll(Tuning::Int(Tuning::Format("World.{}ReFreshLandNumMin"_tuning, refresh)),
                         Tuning::Int(Tuning::Format("World.{}ReFreshLandNumMax"_tuning, refresh)));
  const std::vector<int> talentPool = DrawPersonalityPool();
  // Candidates are appended; those already in the list stay.
  for (int i = 0; i < count; ++i) out.push_back(DrawCandidate(refresh, talentPool));
  return 1;
}

// Fills `out` up to `count` values, counting what it already holds: with pool 1, 2, 3, 4, `out`
// holding 2 and a count of 3, two more come from 1, 3 and 4. A count above the pool's size returns
// -1 and leaves `out` as it was.
int DataHelper::RandSeq(const std::vector<int>& pool, int count, std::vector<int>& out) {
  if (count > std::ssize(pool)) return -1;
  std::vector<int> left = pool;
  for (int value : out) std::erase(left, value);
  while (std::ssize(out) < count && !left.empty()) {
    out.push_back(engine::Random::rules().pick(left));
    // Erases every copy of the value, so a pool with duplicates can run dry before the count is
    // reached; the result is still 1.
    std::erase(left, out.back());
  }
  return 1;
}

void DataHelper::GiftSkillList(std::vector<int>& out) {
  for (const auto& [id, talent] : giftConfigMgr::Instance()) {
    // This also leaves out the special heroes' group, whose number is higher.
    if (talent.group >= kPersonalityTalent) continue;
    const int firstLevel = MakeSkillKey(SkillIdOf(id), 1);
    // Talents that share a skill would otherwise list its first level twice.
    if (std::ranges::find(out, firstLevel) == out.end()) out.push_back(firstLevel);
  }
}

void DataHelper::GiftTianFuList(std::vector<int>& out) {
  AppendTalentsOf(kPersonalityTalent, out);
}

void DataHelper::GiftTianFuSpList(std::vector<int>& out) {
  AppendTalentsOf(kSpecialHeroTalent, out);
}

void DataHelper::GiftTianFuList(std::map<int, std::vector<int>>& out) {
  for (const auto& [id, talent] : giftConfigMgr::Instance()) {
    if (talent.group == kPersonalityTalent) out[talent.traitSet].push_back(id);
  }
}

std::vector<int> DataHelper::DrawPersonalityPool() {
  std::map<int, std::vector<int>> groups;
  GiftTianFuList(groups);
  std::vector<int> pool;
  pool.reserve(groups.size());
  // No group is empty here, since a group exists only once a talent has been put in it.
  for (const auto& [group, talents] : groups) pool.push_back(engine::Random::rules().pick(talents));
  return pool;
}

std::vector<int> DataHelper::DrawPersonality(const std::vector<int>& pool) {
  std::vector<int> talents;
  RandSeq(pool, Roll(0, kMostTalents), talents);
  return talents;
}
