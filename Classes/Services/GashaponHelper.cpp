/*
 * Draws prizes from weighted pools, grants each one at once and keeps the list of the latest round
 * for display. DoGashaponing repeats DoAlgo until the round is full; DoAlgo picks a pool, settles
 * the prize, lets the guarantee replace it and then grants it. For a generated adventurer the
 * prize's amount is not a quantity but the index of a record, which GetPeopleInfo resolves. The
 * guarantee's counter belongs to the town, so it carries on from one round to the next.
 */
#include "Classes/Services/GashaponHelper.h"

#include <algorithm>
#include <deque>

#include "Classes/Battle/Floors.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Drops.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Rewards.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using engine::Log;
using engine::Random;

namespace {

// At the latest, this many draws bring a special adventurer.
constexpr int kGuaranteeDraws = 50;

// It only grows, so an index or a pointer that was handed out stays good.
std::deque<peopleInfo> g_GashaponPeoples;

const cachaboxConfig* DrawPool() {
  const auto& pools = cachaboxConfigMgr::Instance();
  int total = 0;
  for (const auto& [id, pool] : pools) total += pool.weight;
  if (total < 1) Log::error("!!!ERROR GashaponHelper::DoAlgo");

  // The roll starts at 0, which gives the first pool one chance more than its weight.
  int roll = Random::rules().range(0, total);
  for (const auto& [id, pool] : pools) {
    roll -= pool.weight;
    // With weights 10 and 20, rolls 0 to 10 take the first pool and 11 to 30 the second. A pool
    // without candidates is passed over and its share falls to the next one that has some; if none
    // follows, the result is null.
    if (roll <= 0 && !pool.candidateIds.empty()) return &pool;
  }
  return nullptr;
}

// Returns the index of the new record.
int DrawAdventurer(const cachaboxConfig& pool) {
  Random& random = Random::rules();
  peopleInfo& record = g_GashaponPeoples.emplace_back();
  record.gender = random.range(0, 1);
  record.variant = random.range(0, 2);
  // For this kind of prize the pool's amount range gives the quality, as the amount itself is
  // needed for the index.
  record.quality = random.range(pool.amountMin, pool.amountMax);
  const IntRange levels = IntRange::Parse(pool.levelRange);
  if (levels.max > 0)
    record.exp = DataHelper::HeroTotalExpByLev(random.range(levels.min, levels.max));
  return static_cast<int>(g_GashaponPeoples.size()) - 1;
}

// Counts the draw and replaces the prize when the count reaches 50. The counter starts again even
// if no special adventurer is missing, and then the drawn prize stands.
void ApplyGuarantee(Reward& prize) {
  DataManager& town = DataManager::Instance();
  if (++town.gashaponGuaranteeCounter < kGuaranteeDraws) return;
  town.gashaponGuaranteeCounter = 0;
  std::vector<int> owned;
  std::vector<int> missing;
  town.GetGashaponHeroCount(owned, missing);
  if (!missing.empty()) prize = {RewardKind::SpecialHero, Random::rules().pick(missing), 1};
}

}  // namespace

GashaponHelper& GashaponHelper::Instance() {
  static GashaponHelper instance;
  return instance;
}

GashaponHelper::~GashaponHelper() {
  for (const auto& [name, listener] : listeners_) engine::Events::instance().remove(listener);
}

// A draw that returns false adds nothing and is made again, so the round ends with exactly `count`
// prizes. A count of 0 or less just empties the last round.
void GashaponHelper::DoGashaponing(int count) {
  results_.clear();
  while (std::ssize(results_) < count) DoAlgo(results_);
}

bool GashaponHelper::DoAlgo(std::vector<ItemInfo>& results) {
  const cachaboxConfig* pool = DrawPool();
  if (!pool) return false;
  Reward prize{.kind = pool->rewardKind,
               .id = Random::rules().pick(Helper::SplitInts(pool->candidateIds))};
  prize.amount = Random::rules().range(pool->amountMin, pool->amountMax);

  if (prize.kind == RewardKind::Hero) {
    prize.amount = DrawAdventurer(*pool);
  } else if (prize.kind == RewardKind::SpecialHero) {
    const bool drawnBefore = std::ranges::any_of(results, [&prize](const Reward& earlier) {
      return earlier.kind == prize.kind && earlier.id == prize.id;
    });
    // A special adventurer already in this round or in the town is turned down before the
    // guarantee is applied, so the failed draw does not count towards it.
    if (drawnBefore || EntityManager::Instance().IsSpHeroExist(prize.id)) return false;
    // ApplyGuarantee still counts this draw, so the counter stands at 1 afterwards.
    DataManager::Instance().gashaponGuaranteeCounter = 0;
  }
  ApplyGuarantee(prize);

  results.push_back(prize);
  // The kind is asked again because the guarantee may have turned a generated adventurer into a
  // special one.
  if (prize.kind == RewardKind::Hero) {
    GrantGeneratedHero(prize.id, GetPeopleInfo(prize.amount));
  } else {
    Helper::newDropFun(prize);
  }
  return true;
}

GashaponHelper::ItemInfo GashaponHelper::GetItem(int index) const {
  if (index >= 0 && index < std::ssize(results_)) return results_[index];
  Log::error("!!!ERROR GashaponHelper::GetItem {}", index);
  return {};
}

// Indexes stay valid across rounds, unlike those of GetItem, whose list is emptied by each new
// round.
const peopleInfo* GashaponHelper::GetPeopleInfo(int index) const {
  if (index >= 0 && index < std::ssize(g_GashaponPeoples)) return &g_GashaponPeoples[index];
  Log::error("!!!ERROR GashaponHelper::GetPeopleInfo {}", index);
  return nullptr;
}

// Takes one listener per name: a second one is refused with false and the first stays. The handle
// is kept so that the destructor can remove it.
bool GashaponHelper::addCustomEventListener(const std::string& name,
                                            engine::Events::Listener callback) {
  if (listeners_.contains(name)) return false;
  listeners_[name] = engine::Events::instance().listen(name, std::move(callback));
  return true;
}
