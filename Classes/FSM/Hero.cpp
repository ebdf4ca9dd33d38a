#include "Classes/FSM/Hero.h"

#include <algorithm>

#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

// The reward id of "an adventurer, but nobody special".
constexpr int kAnyHeroReward = 1001;
constexpr int kAnyLevel = 999;

}  // namespace

Hero::Hero(int id, int classId, int spId)
    : CombatUnit(id),
      picture(engine::Random::rules().range(0, kPictures - 1)),
      classId(classId),
      spId(spId == kAnyHeroReward ? kOrdinary : spId) {
  ResetVisitMap();
  Load();
  UpdateLevel();
  attr = MakeAttr(level, true, true, true, false);
  LoadFSMState();
  DropForeignSkills();
}

Hero::~Hero() {
  engine::Log::debug("~Hero {:x}", reinterpret_cast<std::uintptr_t>(fsm_.get()));
}

void Hero::Update(float dt) {
  s_hero_update_dt = dt;
  // An expedition runs by the clock, not by the tick.
  if (!IsOnExpedition()) fsm_->Update(dt);
}

bool Hero::HandleMessage(const Telegram& message) {
  return fsm_->HandleMessage(message);
}

void Hero::SetDefault() {
  if (IsOnExpedition()) {
    mission = 0;
    if (IsLeader()) DataManager::Instance().UpdateOfflineMap(ID(), true);
  }
  squareTime = eventTime = churchTime = waitTime = 0.f;
  location_ = previousLocation_ = location_type::GateBack;
  // It will not leave the hotel by its door, which is where a room is given up.
  GiveUpRoom();
  ResetVisitMap();
  path.clear();
  ForgetTeam();
  LoadFSMState();
}

void Hero::SaveLocation(location_type location) {
  previousLocation_ = location_;
  location_ = location;
}

void Hero::UpdateLevel() {
  level = DataHelper::HeroLevelByExp(static_cast<float>(exp));
  nextLevelExp = DataHelper::HeroTotalExpByLev(level + 1);
}

// Keeps only learned levels of the skills that its own class is taught.
void Hero::DropForeignSkills() {
  const std::vector<int> taught =
      DataManager::Instance().GetStudySkills(HeroClass::GuildHallOf(classId), classId, kAnyLevel);
  std::erase_if(battleSkills, [&](const auto& skill) {
    const int key = skill.first;
    return SkillLevelOf(key) == 0 || std::ranges::find(taught, SkillIdOf(key)) == taught.end();
  });
}
