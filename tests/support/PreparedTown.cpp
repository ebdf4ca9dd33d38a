/*
 * Grows a town step by step through the game's own data classes, and leaves it loaded and saved.
 * The steps share the DataManager and EntityManager singletons, and each builds on what the
 * earlier ones left there: the building levels decide the formulas, the formulas decide the
 * catalogue, and the catalogue dresses the heroes and fills the shelves. Heroes must exist before
 * teams are manned, and teams must be manned before they are sent. The draws made here come from
 * the rules' random source, so adding, dropping or reordering one changes the town that a seed
 * gives.
 */
#include "tests/support/PreparedTown.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/Config/Tables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Game_State/Shop.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Town/TownLoop.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

using engine::Random;

namespace {

constexpr int kTutorialSteps = 8;
constexpr int kTeamMembers = 5;
constexpr int kMaterialStock = 300;
constexpr int kLargestBatch = 5;
constexpr int kMainMission = 1;
// A strong team is back from the first dungeon within two minutes.
constexpr int kFirstLongDungeon = 2;

void StartAfresh(DataManager& town) {
  ClearSlot(true);
  LoadTown();
  town.townNameId = townnameConfigMgr::Instance().begin()->first;
  town.townName = Helper::FindNameStr(town.townNameId);
  NewTown::InitGame();
  for (int step = 0; step < kTutorialSteps; ++step) {
    UserData::SetIntValue(SlotKey::TutorialStep(step), 1);
  }
  UserData::SetIntValue(SlotKey::kStoryShown, 1);
}

// The experience is added level by level, one term of the series each time. The class loop has no
// other exit, so the planned class must be one that FinishownClassUpdate can reach.
void Build(DataManager& town, const TownPlan& plan) {
  for (int level = 1; level <= plan.townLevel; ++level) {
    town.AddWorldExp(static_cast<int>(Tuning::Series("World.Exp"_tuning, level)), false);
  }
  town.CalTownClassValue();
  while (town.GetCurTownClassLevel() < plan.townClass) town.FinishownClassUpdate();
  for (const auto& [id, levels] : buildingConfigMgr::Instance()) {
    // From the hall of honour up, only odd ids count as halls; even ids there are left as they
    // are, like those between the workshop and the first hall.
    const bool isHall = id >= BuildingId::kHallOfHonour && id % 2 == 1;
    if (id > BuildingId::kWorkshop && !isHall) continue;
    // A building stops at the last level in its own table: with 8 planned and a table that ends at
    // 5, it gets 5.
    town.buildings[id].level = std::min(plan.buildingLevel, levels.rbegin()->first);
  }
  for (const auto& [npc, levels] : npclvConfigMgr::Instance()) {
    // The experience is written directly, so CalNpcLevel has to follow to bring the level in line
    // with it.
    town.npcExp[npc] = levels.Get(plan.residentLevel).totalExp;
    town.CalNpcLevel(npc);
  }
  // Only the difference is added, so gold already held counts: a town with 1,000 gets 79,000 more
  // under Mid.
  town.AddCoin(plan.gold - town.gold);
}

// Wins the story's missions up to the one that opens the last region.
void Explore(DataManager& town, int regions) {
  town.OpenRegionsUpTo(regions);
  for (const auto& [id, mission] : missonConfigMgr::Instance()) {
    if (mission.kind != kMainMission) continue;
    town.SetMissonState(id, MissionState::kWon);
    town.missionList.assign(DataManager::missionSlotCount, {});
    // This comes after the win, so the mission that reaches the last region is won too. It relies
    // on the table listing missions in the order they open regions.
    if (mission.unlockMap >= regions) break;
  }
  RefreshMisson(town.missionList);
}

void LearnTrades(DataManager& town, const TownPlan& plan) {
  for (int shop = BuildingId::kWeaponShop; shop <= BuildingId::kJewelleryShop; ++shop) {
    for (int level = 1; level <= town.GetBuildingLev(shop); ++level) {
      for (int formula : GetFormula(shop, level)) {
        // A formula may turn up for more than one level or shop; it is learned once.
        if (std::ranges::count(town.formulas, formula) == 0) town.formulas.push_back(formula);
      }
    }
  }
  for (int base : HeroClass::kBaseClasses) {
    for (int skill :
         town.GetStudySkills(HeroClass::GuildHallOf(base), base, plan.highestHeroLevel)) {
      town.learnedSkills[skill] = std::make_shared<skillInfo>(skillInfo{.level = 1});
    }
  }
  materialConfigMgr::Instance().ForEachRow([&](const materialConfig& material) {
    const std::vector<int> areas = Helper::SplitInts(material.dropAreas);
    // Only the first area listed decides. With two regions open, a material listed for areas 2 and
    // 3 is stocked, and one listed for 3 alone is not.
    if (areas.empty() || areas.front() > plan.regions) return;
    town.UpdateWorldBagItemNum(material.id, kMaterialStock);
    // An order entry that already exists is left as it is.
    town.materialOrders.try_emplace(material.id);
  });
}

// The equipment that the town's formulas make.
std::vector<const itemConfig*> Catalogue(const DataManager& town) {
  // The pointers lead into the config table and own nothing. A formula without an item row is left
  // out.
  std::vector<const itemConfig*> items;
  for (int formula : town.formulas) {
    if (const itemConfig* item = itemConfigMgr::Instance().Find(ItemRowOf(formula))) {
      items.push_back(item);
    }
  }
  return items;
}

// Each item that fits is put on in turn, so the last one in the catalogue has the final say over
// its slot. The table counts slots from 1, the hero from 0.
void Outfit(Hero& hero, const std::vector<const itemConfig*>& catalogue) {
  for (const itemConfig* item : catalogue) {
    if (item->level > hero.level || !hero.IsCanUse(item->classes)) continue;
    hero.UpdateEquipment(item->slot - 1, MakeItemId(item->id, 1));
  }
}

// Takes the classes in turn, as the halls' own rule of balance would have it.
void Train(Hero& hero, int turn) {
  // The remainder picks the base class and the quotient's parity one of two advanced classes. With
  // four families, turn 6 takes base 2 and, as 6 / 4 % 2 is 1, the second advanced class.
  const heroConfigMgr& classes = heroConfigMgr::Instance();
  const int families = std::size(HeroClass::kBaseClasses);
  const int base = HeroClass::kBaseClasses[turn % families];
  // The coins for each change are handed over just before it, so that the hero can pay. A first
  // change that returns -1 ends the training.
  hero.AddCoin(classes.Get(HeroClass::kAdventurer).transferCost);
  if (hero.Transfer(HeroClass::kAdventurer, base) == -1) return;
  hero.AddCoin(classes.Get(base).transferCost);
  hero.Transfer2(base, HeroClass::FirstAdvanced(base) + turn / families % 2);
}

void Populate(DataManager& town, const TownPlan& plan) {
  const std::vector<const itemConfig*> catalogue = Catalogue(town);
  for (int i = 0; i < plan.heroes; ++i) {
    // The strongest come first, and will be the player's teams.
    const int span = plan.highestHeroLevel - plan.lowestHeroLevel;
    // Levels fall evenly from the highest. In Mid the span is 12, so hero 0 gets 18 and hero 15
    // gets 18 - 12 * 15 / 30 = 12.
    const int level = plan.highestHeroLevel - span * i / plan.heroes;
    NewTown::InitHero(1, 1, level, true);
    // The registry is ordered by id, so the hero just made is its last entry.
    Hero& hero = *EntityManager::Instance().Entities().rbegin()->second;
    hero.nextLevelExp = DataHelper::HeroTotalExpByLev(level + 1);
    hero.fatigue = Random::rules().range(0, hero.fatigue);
    hero.SetTmpWaitingTime(Random::rules().real(0, 60));
    // The class has to be settled before Outfit asks which items the hero can use.
    Train(hero, i);
    Outfit(hero, catalogue);
  }
}

void Live(int seconds) {
  // Walks start at the doors only while the town map is up.
  struct MapOnly : TownView {
    bool IsOpen(Stage stage) const override { return stage == Stage::TownMap; }
  } view;
  TownView& installed = TownView::Instance();
  TownView::Install(&view);
  const TownLoop loop;
  // Two ticks of half a second make each second, so Live(600) runs 1,200 ticks.
  for (int tick = 0; tick < 2 * seconds; ++tick) loop.Tick(0.5f);
  // The view is a local object, so the former one must be back in place before this returns.
  TownView::Install(&installed);
}

// The teams are manned before anybody can join one on the plaza.
void ManTeams(DataManager& town, int teams) {
  // One iterator runs on across the teams, so nobody is placed twice. The registry must hold five
  // entities for each team: 35 for Late's seven.
  auto next = EntityManager::Instance().Entities().begin();
  for (int team = 0; team < teams; ++team) {
    for (int slot = 0; slot < kTeamMembers; ++slot, ++next) {
      town.TeamSlots(team)[slot] = next->first;
      next->second->hireTimer = Hero::kInPlayerTeam;
      // Replaces the random fatigue that Populate gave.
      next->second->fatigue = DataHelper::FatigueMax();
    }
  }
}

void SendTeams(const TownPlan& plan) {
  auto expedition = expeditionConfigMgr::Instance().begin();
  for (int team = 0; team < plan.teamsOut; ++team) {
    // Late's teams 0 to 5 go to regions 7 down to 2. Team 6 is left with region 1 and takes the
    // first expedition instead.
    if (const int region = plan.regions - team; region >= kFirstLongDungeon) {
      Dispatch::OnMission(team, region, region);
    } else {
      const expeditionConfig& row = (expedition++)->second;
      // Expeditions go by negative numbers: row 3 gives -31, sent with the time that lies
      // tier1Seconds from now.
      Dispatch::OnExpedition(team, -(row.id * 10 + 1),
                             Helper::AddSeconds(WallClockTime(), row.tier1Seconds));
    }
  }
}

// The goods that the shelves hold and show, those not sold yet.
int GoodsOnShelves(const DataManager& town) {
  int count = 0;
  for (const auto& [seller, shelf] : town.shelves) {
    count +=
        std::ranges::count_if(shelf, [](const ShelfItem& item) { return item->listTime >= 0; });
  }
  return count;
}

// Whatever is neither weapon nor armor goes to the jewelry shop.
const Shop& ShopFor(int itemId) {
  switch (DataHelper::FilterItems(itemId)) {
    case kWeaponsShop.category: return kWeaponsShop;
    case kArmorShop.category: return kArmorShop;
    default: return kJewelryShop;
  }
}

// The town lists in batches, and keeps a piece of each in the warehouse. Every fourth batch is
// an adventurer's. The town asks the price that the warehouse offers, and an adventurer the
// price that it draws when it consigns what lies in its bag.
void Stock(DataManager& town, const TownPlan& plan) {
  Random& random = Random::rules();
  const std::vector<const itemConfig*> catalogue = Catalogue(town);
  // The shelves are counted anew before each batch, since a consignment may list another number of
  // goods than the batch added to the bag.
  for (int missing = plan.goods - GoodsOnShelves(town); missing > 0;
       missing = plan.goods - GoodsOnShelves(town)) {
    const itemConfig& item = *random.pick(catalogue);
    const int quality = random.range(1, 3);
    const int itemId = MakeItemId(item.id, quality);
    // This is a chance of one in four for each batch, not a strict turn.
    const bool consigned = random.range(0, 3) == 0;
    // The last batch is cut to fit: with 3 missing, a draw of 5 gives 3.
    const int batch = std::min(random.range(1, kLargestBatch), missing);
    Hero* seller = nullptr;
    if (consigned) {
      const EntityManager& people = EntityManager::Instance();
      // Picks among the newest ids, as many as the plan has heroes. If nobody has the id drawn,
      // the seller stays null and the town lists the batch itself.
      seller = people.GetEntityFromID(people.GetMaxId() - random.range(0, plan.heroes - 1));
    }
    if (seller) {
      seller->bag[itemId] += batch;
      ShopTrade::Consign(ShopFor(itemId), seller);
    } else {
      for (int left = batch; left > 0; --left) {
        Shelf::AddShelfItem(kTownSeller, itemId, DataHelper::StandardPrice(itemId));
      }
    }
    town.UpdateWorldBagItemNum(itemId, 1);
  }
}

}  // namespace

TownPlan TownPlan::Mid() {
  return {
      .townClass = 2,
      .townLevel = 20,
      .residentLevel = 15,
      .buildingLevel = 2,
      .regions = 2,
      .gold = 80'000,
      .heroes = 30,
      .lowestHeroLevel = 6,
      .highestHeroLevel = 18,
      .teamsOut = 0,
      .goods = 90,
  };
}

TownPlan TownPlan::Late() {
  return {
      .townClass = 6,
      .townLevel = 70,
      .residentLevel = 70,
      .buildingLevel = 8,
      .regions = 7,
      .gold = 1'500'000,
      .heroes = 205,
      .lowestHeroLevel = 25,
      .highestHeroLevel = 70,
      .teamsOut = 7,
      .goods = 2000,
  };
}

// The name must match exactly; anything else, an empty name included, gives no plan.
std::optional<TownPlan> TownPlan::Named(std::string_view name) {
  if (name == "mid") return Mid();
  if (name == "late") return Late();
  return std::nullopt;
}

void PrepareTown(const TownPlan& plan) {
  // Before 1970 every good listed reads as sold, and the shelves would never fill.
  if (!Helper::ClockIsSet()) {
    // Thrown before the slot is touched, so the current town survives.
    throw std::runtime_error("a town is prepared on a clock at 1970 or later");
  }
  DataManager& town = DataManager::Instance();
  StartAfresh(town);
  Build(town, plan);
  Explore(town, plan.regions);
  LearnTrades(town, plan);
  Populate(town, plan);
  // Even a town with nobody out has a team ready to go.
  ManTeams(town, std::max(plan.teamsOut, 1));
  Live(600);
  SendTeams(plan);
  // A shorter spell, so that the teams are still out when the town is saved.
  Live(40);
  // Comes after the last Live, so no customer thins the shelves before the save.
  Stock(town, plan);
  town.tipNotices.clear();
  town.Save();
}
