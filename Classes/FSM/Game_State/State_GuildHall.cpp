/*
 * Runs a visit to a guild hall, with the hall's constants as template argument so that one body of
 * code serves them all. The adventurer walks in, is taught once the walk is over, and walks out
 * again. Teaching tries the class change first, so someone who has just joined the hall's family
 * can learn its skills on the same visit. Fees move from the adventurer's coin to the town's.
 */
#include "Classes/FSM/Game_State/State_GuildHall.h"

#include "Classes/Config/BattleTables.h"
#include "Classes/Data/SkillStudy.h"
#include "Classes/Data/TownLog.h"
#include "engine/base/Random.h"

using namespace Visit;

namespace {

// Speech rows: changing class, learning a skill and entering come first.
constexpr int kLeaving = 4;
constexpr int kWayOutY = 100;

// An adventurer without a class tries for the hall's base class. One already of that class tries
// the first advanced class, and the second only if the first attempt returns -1. Anyone else gets
// false without an attempt.
bool TryClassChange(Hero* hero, int base) {
  if (hero->classId == HeroClass::kAdventurer) return hero->Transfer(hero->classId, base) != -1;
  return hero->classId == base && (hero->Transfer2(base, HeroClass::FirstAdvanced(base)) != -1 ||
                                   hero->Transfer2(base, HeroClass::SecondAdvanced(base)) != -1);
}

void TryToLearn(const GuildHall& hall, Hero* hero, int skillId, int skillLevel) {
  if (!Helper::CanStudyNewSkill(skillId, skillLevel, hero->level)) return;
  DataManager& town = DataManager::Instance();
  const skillConfig& row = skillConfigMgr::Instance().Get(skillId, skillLevel);
  // Each level is stored under a key of its own: a skill with id 1000 at level 3 would become
  // 1003.
  const int key = skillId + skillLevel;
  const bool freeLearn = row.freeLearn == 1;
  const int fee = SkillStudy::Fee(row);
  // A fee equal to the coin is still accepted: 50 coins pay a fee of 50 and leave none.
  if (!freeLearn && fee > hero->coin) return;
  if (!Helper::CanStudyNewSkill(key, hero->battleSkills, true)) return;

  hero->battleSkills[key] = row.cooldown;
  // Free skills end here, with no payment and no log line; a skill that is not free is logged even
  // when its fee is 0.
  if (freeLearn) return;
  if (fee > 0) {
    hero->AddCoin(-fee);
    town.AddCoin(fee);
  }
  WriteTownLog(hall.Building(), hall.skillLog, hero->LogToken(), skillLevel,
               fmt::format("s{}", skillId), fee);
}

void Teach(const GuildHall& hall, Hero* hero) {
  if (TryClassChange(hero, hall.baseClass)) {
    WriteTownLog(hall.Building(), hall.classChangeLog, hero->LogToken(),
                 hero->GetClassName(false, true));
  }
  if (HeroClass::FamilyOf(hero->classId) != hall.baseClass) return;

  DataManager& town = DataManager::Instance();
  for (int skillId : town.GetStudySkills(hall.Building(), hero->classId, hero->level)) {
    const auto learned = town.learnedSkills.find(skillId);
    skillInfo* skill = learned == town.learnedSkills.end() ? nullptr : learned->second.get();
    if (!skill) continue;
    // A study whose time ran out before the player looked is over, and kept the skill untaught.
    skill->CheckStudyingTime(true);
    // A skill is not taught at all while the hall studies its next level.
    if (skill->studyStart > 0) continue;
    // A damaged level beyond the skill's rows taught each level up to it, as other skills' keys.
    for (const auto& [level, row] : skillConfigMgr::Instance().Get(skillId)) {
      // Relies on the rows coming in ascending order of level: with a current level of 2, levels 1
      // and 2 are tried and level 3 ends the loop.
      if (level > skill->CurSkillLv()) break;
      TryToLearn(hall, hero, skillId, level);
    }
  }
}

}  // namespace

template <const GuildHall& hall>
void InGuildHall<hall>::Enter(Hero* hero) {
  Begin(hero, hall.location, hall.enterTrace);
  OpenIfFollowed(hero, hall.stage);
  hero->waitTime = 0.f;
  // Picks among speech rows 1 to 3; row 4 is kept for the way out.
  const TalkKeys talk{hall.Building(), engine::Random::display().range(1, kLeaving - 1)};
  WalkIn(hero, kRightDoorX, kLeftDoorX, hall.lanes, talk);
}

template <const GuildHall& hall>
void InGuildHall<hall>::Execute(Hero* hero) {
  if (!Walked(hero)) return;
  Teach(hall, hero);
  Become<OutGuildHall<hall>>(hero);
}

template <const GuildHall& hall>
void OutGuildHall<hall>::Enter(Hero* hero) {
  Begin(hero, hall.location, hall.leaveTrace);
  hero->waitTime = 0.f;
  Walk(hero, {kLeftDoorX, kWayOutY}, {kRightDoorX, kWayOutY}, {hall.Building(), kLeaving});
}

// A further hall needs its own pair here, or its states will not link.
template class InGuildHall<kHonourHall>;
template class OutGuildHall<kHonourHall>;
template class InGuildHall<kMagicGuild>;
template class OutGuildHall<kMagicGuild>;
template class InGuildHall<kMonastery>;
template class OutGuildHall<kMonastery>;
template class InGuildHall<kSkillGuild>;
template class OutGuildHall<kSkillGuild>;
