#include "Classes/FSM/EntityManager.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Classes/Config/HeroTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/TownAdventurers.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"

namespace {

// The talents that shorten building times. Of two, only the first counts.
constexpr int kBuilderTalents[] = {9007, 9008};

template <class Test>
int CountHeroes(const EntityManager::HeroMap& heroes, Test test) {
  return std::ranges::count_if(heroes, [&](const auto& entry) { return test(*entry.second); });
}

void CountTowardAchievements(const Hero& hero) {
  AchievementHelper& achievements = AchievementHelper::Instance();
  if (hero.IsSpecial())
    achievements.UpdateAchievement(QuestType::kSpecialHero, hero.spId, 1, false);
  achievements.UpdateAchievement(QuestType::kHeroQualityBase + hero.quality,
                                 AchievementHelper::kAnyTarget, 1, true);
}

// The town's records ask through this about the adventurers.
class Adventurers final : public TownAdventurers {
 public:
  std::set<std::string> GeneratedNames() const override {
    std::set<std::string> names;
    for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
      names.insert(hero->GetName(true));
    }
    return names;
  }
  bool IsSpHeroExist(int spId) const override {
    return EntityManager::Instance().IsSpHeroExist(spId);
  }
};

}  // namespace

EntityManager& EntityManager::Instance() {
  static EntityManager& heroes = []() -> EntityManager& {
    EntityManager& made = engine::forever<EntityManager>();
    TownAdventurers::Install(engine::forever<Adventurers>());
    return made;
  }();
  return heroes;
}

Hero& EntityManager::RegisterEntity(std::unique_ptr<Hero> hero, bool isNew) {
  Hero& added = *hero;
  if (heroes_.contains(added.ID())) {
    engine::Log::error("!!!ERROR EntityManager::RegisterEntity");
    departed_.push_back(std::move(hero));
    return added;
  }
  busy_ = true;
  heroes_.emplace(added.ID(), std::move(hero));
  const auto place = std::ranges::lower_bound(walk_, added.ID(), {}, &Hero::ID);
  if (place - walk_.begin() <= walked_) ++walked_;
  walk_.insert(place, &added);
  roster_.heroes.emplace(added.ID(), &added);
  if (isNew) CountTowardAchievements(added);
  busy_ = false;
  return added;
}

void EntityManager::RemoveEntity(Hero* hero, bool deferred) {
  if (deferred) {
    removalQueue_.push_back(hero);
    return;
  }
  // Its id may have passed to a newcomer already.
  if (GetEntityFromID(hero->ID()) != hero) return;
  UserData::deleteValueForKey(Hero::RecordKey(hero->ID()));
  const auto place = std::ranges::lower_bound(walk_, hero->ID(), {}, &Hero::ID);
  if (place - walk_.begin() <= walked_) --walked_;
  walk_.erase(place);
  departed_.push_back(std::move(heroes_.extract(hero->ID()).mapped()));
  roster_.heroes.erase(hero->ID());
  // The list goes with the record, into the same flush: any flush before the town's next save
  // (an action's, or a server's answer) held the record deleted and the list still naming it.
  SaveList();
  // Its id goes to the next newcomer, whom the view must not start following.
  if (roster_.tracedId == hero->ID()) roster_.tracedId = -1;
}

void EntityManager::Update(float dt) {
  if (busy_) return;
  // Every step reads the tick's time, and one who does not step would have set it all the same.
  if (!walk_.empty()) Hero::s_hero_update_dt = dt;
  for (walked_ = 0; walked_ < std::ssize(walk_); ++walked_) {
    Hero* hero = walk_[walked_];
    if (hero->Steps()) hero->Update(dt);
  }
  walked_ = kNotWalking;
  for (Hero* hero : std::exchange(removalQueue_, {})) RemoveEntity(hero, false);
}

void EntityManager::Delete() {
  removalQueue_.clear();
  walk_.clear();
  heroes_.clear();
  roster_.heroes.clear();
  departed_.clear();
}

Hero* EntityManager::GetEntityFromID(int id) const {
  return roster_.Find(id);
}

int EntityManager::GetMaxId() const {
  return heroes_.empty() ? 1 : std::max(heroes_.rbegin()->first, 1);
}

int EntityManager::GetCount() const {
  return CountHeroes(heroes_, [](const Hero& hero) { return !hero.IsDismissed(); });
}

int EntityManager::GetSpCount() const {
  return CountHeroes(heroes_,
                     [](const Hero& hero) { return !hero.IsDismissed() && hero.IsSpecial(); });
}

bool EntityManager::IsSpHeroExist(int spId) const {
  return CountHeroes(heroes_, [spId](const Hero& hero) { return hero.spId == spId; }) > 0;
}

std::vector<Hero*> EntityManager::GetTeamMembers(int leaderId) const {
  std::vector<Hero*> members;
  for (const auto& [id, hero] : heroes_) {
    if (hero->leaderId == leaderId) members.push_back(hero.get());
  }
  return members;
}

float EntityManager::SkillBuildTime() const {
  float factor = 1.f;
  for (const auto& [id, hero] : heroes_) {
    if (!hero->IsEmployed() || hero->churchTime > 0.f) continue;
    for (int talent : kBuilderTalents) {
      if (!hero->talents.contains(talent)) continue;
      factor *= 1 - giftConfigMgr::Instance().Get(talent).effect1Value / 100;
      break;
    }
  }
  return factor * (1 + NpcBufferHelper::NpcBuffer(NpcBonus::kBuildTime) / 100);
}

int EntityManager::SkillExtraDrop(int leaderId) const {
  int percent = 0;
  for (const Hero* hero : GetTeamMembers(leaderId)) percent += hero->Bonus(HeroBonus::kExtraDrop);
  return percent;
}
