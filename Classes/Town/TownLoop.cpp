/*
 * Moves the battles and the adventurers on, in small ticks during play and in long strides to make
 * up for time away. StartCatchUp turns the stored absence into credited seconds, BeginCatchUp
 * measures the town and sets remaining_, and repeated ReplayStep calls run it down. While
 * remaining_ is positive Tick does nothing, so live time is not mixed into the replay. The step
 * that ends the replay measures the town again and writes the gains into report_, which is
 * complete only then.
 */
#include "Classes/Town/TownLoop.h"

#include <algorithm>

#include "Classes/Battle/BattleManager.h"
#include "Classes/Config/TextTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Services/OfflineHelper.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Random.h"

namespace {

constexpr std::string_view kTimeAwayKey = "offlineTime";
constexpr int kLongestUnnoticedAbsence = 180;
constexpr int kLongestReplay = 1800;

// A replay moves the battles in strides of one unit and the adventurers once a cycle.
constexpr int kUnitsPerSecond = 2;
constexpr int kUnitsPerCycle = 6;
constexpr float kUnitSeconds = 1.f / kUnitsPerSecond;
// A cycle is 6 units, or 3 seconds, so a step covers 180 seconds and a replay of 1800 seconds
// takes ten steps.
constexpr int kCyclesPerStep = 60;
constexpr int kStepsPerTip = 11;
constexpr float kLeastProgress = 0.1f;

// The first teams' loot counts as the town's in the report.
constexpr int kReportedTeams = 3;
constexpr int kTopTownLevel = 100;

// The cap comes before the bonus, so the result may exceed it: with a cap of 1000 and a bonus of
// 20 percent, 1500 seconds become 1200.
int CappedAndRaised(int secondsAway) {
  const int seconds = std::min(secondsAway, Tuning::Int("World.JumpTimeMax"_tuning));
  const float percent =
      DataManager::Instance().GetTownClassReward(TownClassReward::kTimeRetrievalPercent);
  return static_cast<int>(seconds + seconds * percent / 100);
}

void ReplayCycle() {
  for (int unit = 0; unit < kUnitsPerCycle; ++unit) BattleManager::Instance().Update(kUnitSeconds);
  EntityManager::Instance().Update(kUnitsPerCycle * kUnitSeconds);
}

}  // namespace

void TownLoop::Tick(float dt) const {
  if (IsCatchingUp()) return;
  BattleManager::Instance().Update(dt);
  EntityManager::Instance().Update(dt);
  // The vault holds no more than its cap, whether or not a screen shows it.
  DataManager::Instance().FixedCoin();
}

// A false return leaves the stored time unspent, though the report may already hold the seconds
// away.
bool TownLoop::StartCatchUp(bool tutorialOpened) {
  report_ = {};
  report_.offlineTime = UserData::GetIntValue(kTimeAwayKey, 0);
  if (tutorialOpened ||
      DataManager::Instance().GetTownClassReward(TownClassReward::kTimeRetrieval) != 1 ||
      report_.offlineTime <= kLongestUnnoticedAbsence ||
      !Helper::TimeHelper::Instance().IsHasNetwork()) {
    return false;
  }
  report_.offlineTime = CappedAndRaised(report_.offlineTime);
  const int credited =
      static_cast<int>(report_.offlineTime * Tuning::Float("World.JumpTimeP"_tuning) / 100);
  report_.trueOfflineTime = credited;
  if (credited < 1) return false;

  // Spent before anything is granted and saved, so that no interruption can pay it twice.
  UserData::SetIntValue(kTimeAwayKey, 0);
  BeginCatchUp(credited);
  UserData::Save();
  return true;
}

// The holdings are measured first, so that anything CalOffline adds to them counts as gained. Of
// 5000 seconds, 3200 / 60 = 53 whole minutes go to CalOffline and 3600 units are replayed; 1850
// seconds hold no whole extra minute, so all 3700 units are replayed.
void TownLoop::BeginCatchUp(int credited) {
  start_ = Measure();
  const int extraMinutes = (credited - kLongestReplay) / 60;
  if (extraMinutes >= 1) OfflineHelper::CalOffline(extraMinutes);
  remaining_ = total_ = kUnitsPerSecond * (extraMinutes >= 1 ? kLongestReplay : credited);
  DrawTip();
}

bool TownLoop::ReplayStep() {
  if (!IsCatchingUp()) return false;
  // A cycle is not cut short, so remaining_ may end below zero: 400 units take 67 cycles and leave
  // -2.
  for (int cycle = 0; cycle < kCyclesPerStep && remaining_ > 0; ++cycle) {
    ReplayCycle();
    remaining_ -= kUnitsPerCycle;
  }
  if (!IsCatchingUp()) {
    // The report counts what was earned, before the vault's cap cuts it.
    FinishReport();
    DataManager::Instance().FixedCoin();
    return false;
  }
  DataManager::Instance().FixedCoin();
  if (++stepsSinceTip_ == kStepsPerTip) {
    stepsSinceTip_ = 0;
    DrawTip();
  }
  return true;
}

float TownLoop::Progress() const {
  if (!IsCatchingUp()) return 1.f;
  return std::max(1 - static_cast<float>(remaining_) / total_, kLeastProgress);
}

void TownLoop::CatchUpMissionOffers() {
  if (!Helper::TimeHelper::Instance().IsHasNetwork()) return;
  DataManager& town = DataManager::Instance();
  // A clock that was set back gives a negative difference, which the test below ignores.
  const int elapsed = ClampToInt(engine::Clock::now() - town.saveTime);
  if (elapsed >= 1) UpdateMissonRefreshTime(elapsed);
}

void TownLoop::TireAdventurers() {
  const int loss = Tuning::Int("Adventurers.FatiguePM"_tuning);
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    // Raising to the loss first keeps the result from falling below zero: with a loss of 5, 12
    // becomes 7 and 3 becomes 0.
    hero->fatigue = std::max(hero->fatigue, loss) - loss;
  }
}

TownLoop::Holdings TownLoop::Measure() {
  DataManager& town = DataManager::Instance();
  Holdings holdings{town.GetWorldExp(), town.gold, town.GetWorldBag(),
                    static_cast<int>(town.logs[LogIndex::kTown].size())};
  // Loot still carried by these teams is added to the bag's, so handing it in during the replay
  // does not look like a gain.
  for (int team = 0; team < kReportedTeams; ++team) Helper::MergeTeamMap(team, holdings.goods);
  return holdings;
}

void TownLoop::DrawTip() {
  const loadingConfigMgr& tips = loadingConfigMgr::Instance();
  if (tips.empty()) return;
  const int drawn = engine::Random::display().range(0, static_cast<int>(tips.size()) - 1);
  tip_ = std::next(tips.begin(), drawn)->second.text;
}

void TownLoop::FinishReport() {
  const Holdings now = Measure();
  report_.newExp = now.exp - start_.exp;
  report_.newCoin = now.coin - start_.coin;
  report_.newMap = Helper::DiffMap(now.goods, start_.goods);
  report_.newLog1 = now.logLines - start_.logLines;
}

// {1: 8, 2: 1, 4: 2} against {1: 5, 2: 3} gives {1: 3, 4: 2}; what shrank is left out.
std::map<int, int> Helper::DiffMap(const std::map<int, int>& now,
                                   const std::map<int, int>& before) {
  std::map<int, int> growth;
  for (const auto& [id, count] : now) {
    const auto earlier = before.find(id);
    if (earlier == before.end()) {
      growth[id] = count;
    } else if (count > earlier->second) {
      growth[id] = count - earlier->second;
    }
  }
  return growth;
}

void Helper::MergeTeamMap(int team, std::map<int, int>& goods) {
  Hero* first =
      EntityManager::Instance().GetEntityFromID(DataManager::Instance().GetFirstHero(team));
  Hero* leader = first ? first->findLeader() : nullptr;
  if (leader) DataManager::MapMerge(leader->townBag, goods, false);
}

// Takes the cost of each level up to the current one off the total. With costs of 100 and 200 at
// level 2, a total of 350 leaves 50 gathered towards the cost of level 3. A cost above what is
// left is skipped, so the subtraction cannot go negative.
LevelProgress TownLevelProgress(float exp) {
  const int townLevel = std::min(DataManager::Instance().worldLevel, kTopTownLevel);
  for (int level = 1; level <= townLevel; ++level) {
    const float needed = Tuning::Series("World.Exp"_tuning, level);
    if (exp >= needed) exp -= needed;
  }
  return {std::max(exp, 0.f),
          Tuning::Series("World.Exp"_tuning, std::min(townLevel + 1, kTopTownLevel))};
}

float Helper::CalWordExpPercent(float exp) {
  if (DataManager::Instance().worldLevel >= kTopTownLevel) return 1.f;
  const LevelProgress progress = TownLevelProgress(exp);
  return std::clamp(progress.gathered / progress.needed, 0.f, 1.f);
}
