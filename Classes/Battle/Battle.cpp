#include "Classes/Battle/Battle.h"

#include <algorithm>

#include "Classes/Battle/Floors.h"
#include "Classes/Battle/Team.h"
#include "Classes/Battle/TeamStates.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/View/BattleView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using engine::Log;
using engine::Random;

namespace {

constexpr float kFloorEndPause = 6.f;

// A road's length is cut into walks of 5 to 15 seconds.
std::vector<float> RoadWaves(int length) {
  std::vector<float> waves;
  while (length > 0) {
    const int walk = std::min(Random::rules().range(5, 15), length);
    waves.push_back(static_cast<float>(walk));
    length -= walk;
  }
  return waves;
}

// Past the minimum, each further wave is less likely than the one before.
std::vector<float> DungeonWaves(int min, int max) {
  std::vector<float> waves;
  for (int i = 0; i < max; ++i) {
    waves.push_back(static_cast<float>(Random::rules().range(10, 20)));
    if (i > min && Random::rules().real() <= static_cast<float>(i) / static_cast<float>(max)) break;
  }
  return waves;
}

}  // namespace

Battle::Battle(int leaderId, int code) : layerCode(code), id(leaderId) {
  CreateLayer(layerCode);
  CreateTeam();
}

Battle::~Battle() = default;

bool Battle::IsShownInScene() const {
  return followed && BattleView::Instance().IsSceneOpen();
}

bool Battle::IsShownOnHud() const {
  return followed && BattleView::Instance().IsHudOpen();
}

void Battle::ResetDisplayMonsterTime() {
  // Twice the walk, because both sides count it down. A floor without waves has no walk to read.
  const auto wave = std::ssize(waves) - wavesLeft;
  approachTime = wave >= 0 && wave < std::ssize(waves) ? 2.f * waves[wave] : 0.f;
}

void Battle::ResetNextLayerWaitTime() {
  nextWaveWait = g_RoundTime + (IsLastWave() ? kFloorEndPause : 0.f);
}

bool Battle::UpdateDisplayMonsterTime(float dt) {
  approachTime -= dt;
  return approachTime <= 0.f;
}

bool Battle::UpdateNextLayerWaitTime(float dt) {
  nextWaveWait -= dt;
  return nextWaveWait <= 0.f;
}

bool Battle::CreateLayer(int code) {
  waves.clear();
  wavesLeft = 0;
  const forceConfig* floor = FindFloor(code);
  if (!floor) return false;

  const bool road = IsRoadLayer(code);
  const IntRange count = IntRange::Parse(floor->waveRange);
  waves = road ? RoadWaves(floor->roadLength) : DungeonWaves(count.min, count.max);
  wavesLeft = static_cast<int>(waves.size());
  if (road) return false;

  if (IsShownInScene()) {
    BattleView::Instance().ShowFloorLoading(fmt::format("text{}.png", floor->sceneCode));
  }
  return true;
}

void Battle::CreateTeam() {
  ResetDisplayMonsterTime();
  ResetNextLayerWaitTime();
  if (!heroTeam) heroTeam = std::make_unique<Team>(this, Team::kHeroes);
  if (!monsterTeam) monsterTeam = std::make_unique<Team>(this, Team::kMonsters);
  heroTeam->SetOpponents(monsterTeam.get());
  monsterTeam->SetOpponents(heroTeam.get());
  if (waves.empty()) {
    monsterTeam->LostBattle(false);
    return;
  }

  heroTeam->GetFSM()->ChangeState(ReadyBattle::Instance());
  monsterTeam->GetFSM()->ChangeState(ReadyBattle::Instance());
  (CheckFirstAttackFlag() ? heroTeam : monsterTeam)->HoldControl();
  heroTeam->ClearEffectData();
  FeedHeroes();
}

// Heals the adventurers. False when that took their last food and they turned back; on the road
// they go on hungry.
bool Battle::FeedHeroes() {
  heroTeam->UpdateFood();
  if (heroTeam->food > 0.f || IsOnRoad()) return true;
  monsterTeam->LostBattle(true);
  return false;
}

void Battle::Update(float dt) {
  if (ended || finished) return;
  // An adventurer taken out of the team may be gone by now; the fight goes on without it.
  heroTeam->DropLeavers();

  if (!heroTeam->IsDead()) {
    heroTeam->Update(dt);
  } else if (UpdateNextLayerWaitTime(dt)) {
    heroTeam->LostBattle(false);
  }

  if (!monsterTeam->IsDead()) {
    monsterTeam->Update(dt);
  } else if (UpdateNextLayerWaitTime(dt)) {
    FinishWave();
  }
}

void Battle::FinishWave() {
  if (--wavesLeft > 0) {
    monsterTeam.reset();
    CreateTeam();
    return;
  }
  if (!FeedHeroes()) return;
  if (IsOnRoad() || !CreateLayer(layerCode + 1)) {
    monsterTeam->LostBattle(false);
    return;
  }

  // The beaten wave stays for one more step, which counts it off and starts the new floor.
  ++wavesLeft;
  ++layerCode;
  Log::debug("探索{}层～～～～～～～～～～", Floor());
  heroTeam->LoadHeroArmature(true);
}
