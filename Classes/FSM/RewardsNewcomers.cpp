/*
 * Makes the adventurers that rewards bring and lets them into the town. Each path fills a
 * peopleInfo, has MakeNewcomer build the Hero from it, and hands that to Welcome, which sets the
 * level, works out the attributes and registers it. Until then the unique_ptr is the newcomer's
 * owner.
 */
#include "Classes/Config/HeroTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/View/TownView.h"
#include "engine/base/Log.h"

namespace {

// The orphan of the story, who is rewarded like a special adventurer but lives as an ordinary one.
constexpr int kOrphanRewardId = 1001;
constexpr int kOrphanNameId = 1;

// Level 0 keeps the level the hero was made with. Level 5 sets exp to the total for level 5 and
// nextLevelExp to the total for level 6. Both are totals, not the gap between levels.
void Welcome(std::unique_ptr<Hero> hero, int level) {
  if (level > 0) {
    hero->level = level;
    hero->exp = DataHelper::HeroTotalExpByLev(level);
    hero->nextLevelExp = DataHelper::HeroTotalExpByLev(level + 1);
  }
  // Made again at the new level: it would otherwise have the strength of level 1 until a reload.
  hero->attr = hero->MakeAttr(hero->level, /*withEquipment=*/true, /*withTalents=*/true,
                              /*resetSkills=*/false, /*keepBonuses=*/false);
  EntityManager::Instance().RegisterEntity(std::move(hero), true);
  TownView::Instance().UpdateHeroCount();
}

std::unique_ptr<Hero> MakeOrphan() {
  auto hero = MakeNewcomer({.name = Helper::FindNameStr(kOrphanNameId, 0),
                            .nameId = kOrphanNameId,
                            .quality = 5,
                            .talents = {9101, 9102, 9103}},
                           HeroClass::kAdventurer, Hero::kOrdinary);
  hero->customName = "希望";
  // Set after MakeNewcomer, so these replace whatever the starting box put in the first two
  // places; Welcome then counts them in the attributes.
  hero->equipment[0] = 980651;
  hero->equipment[1] = 980661;
  return hero;
}

}  // namespace

std::unique_ptr<Hero> MakeNewcomer(const peopleInfo& candidate, int classId, int spId) {
  auto hero = std::make_unique<Hero>(EntityManager::Instance().GetMaxId() + 1, classId, spId);
  hero->UpdateBaseInfo(&candidate);
  hero->SetDefaultCoin();
  // Opened after the purse is set, so that gold from the box adds to it. A bonus of 0 opens
  // nothing.
  Helper::OpenBoxId(*hero, hero->Bonus(HeroBonus::kStartingBox));
  hero->ChangeValueOutHotel(true);
  return hero;
}

void GrantSpecialHero(int specialId, int level) {
  if (specialId == kOrphanRewardId) {
    Welcome(MakeOrphan(), level);
    return;
  }
  const spheroConfig* row = spheroConfigMgr::Instance().Find(specialId);
  // An id without a row would bring in an adventurer of no class.
  if (!row) {
    engine::Log::error("!!!ERROR GrantSpecialHero {}", specialId);
    return;
  }
  if (EntityManager::Instance().IsSpHeroExist(specialId)) return;
  // The name id is the special id negated: special 12 gets -12, apart from positive ids such as
  // the orphan's.
  const peopleInfo record{.name = row->name,
                          .nameId = -specialId,
                          .gender = row->gender,
                          .classId = row->baseClass,
                          .quality = row->quality,
                          .talents = {row->gift1, row->gift2, row->gift3}};
  Welcome(MakeNewcomer(record, record.classId, specialId), level);
}

int GrantGeneratedHero(int classId, const peopleInfo* drawn) {
  peopleInfo record = drawn ? *drawn : peopleInfo{};
  const int level = drawn ? DataHelper::HeroLevelByExp(static_cast<float>(drawn->exp)) : 1;
  record.classId = classId;
  // The drawn experience serves only to find the level. Welcome then sets exp to that level's
  // total, so progress beyond it is not kept.
  record.exp = 0;
  DataManager::CreateHeroName(record);
  record.talents = DataHelper::DrawPersonality(DataHelper::DrawPersonalityPool());
  Welcome(MakeNewcomer(record, record.classId, Hero::kOrdinary), level);
  return level;
}
