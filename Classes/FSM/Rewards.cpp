/*
 * Turns each reward into its effect: newDropFun switches on the kind and calls a helper here,
 * DataManager, RewardServices or the functions that bring in a newcomer. Gold, equipment and
 * materials other than runes depend on whether a free adventurer, an employed one or the town
 * receives them. OpenBoxId sends each reward of a box through the same switch.
 */
#include "Classes/FSM/Rewards.h"

#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Drops.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/ItemScore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

constexpr int kEquipmentFormula = 1;
constexpr int kSkinCount = 8;

// An item that has no row, needs a higher level or is barred to the class is dropped, not put in a
// bag.
void EquipIfBetter(Hero& hero, int equipId) {
  const itemConfig* item = itemConfigMgr::Instance().Find(ItemRowOf(equipId));
  if (!item || item->level > hero.level || !hero.IsCanUse(item->classes)) return;
  const float stats = item->attack + item->magicAttack + item->defence + item->magicDefence +
                      item->hp + item->restore;
  // Slots count from 1 in the item table but from 0 in UpdateEquipment, so slot 1 fills place 0.
  if (Helper::BetterItem(stats, hero.classId, hero.equipment, item->slot))
    hero.UpdateEquipment(item->slot - 1, equipId);
}

// What an employed adventurer finds, it carries home for the town.
void Store(const Reward& goods, Hero* hero) {
  if (hero) {
    (hero->IsEmployed() ? hero->townBag : hero->bag)[goods.id] += goods.amount;
  } else {
    DataManager::Instance().UpdateWorldBagItemNum(goods.id, goods.amount);
  }
}

void AddResearchPoints(int colour, int amount) {
  auto& pools = DataManager::Instance().researchPoints;
  // Colours count from 1: colour 1 adds to pools[0], and a colour outside the pools adds nothing.
  if (colour >= 1 && colour <= std::ssize(pools)) pools[colour - 1] += amount;
}

void LearnFormula(int formulaId) {
  std::vector<int>& known = DataManager::Instance().formulas;
  if (std::ranges::count(known, formulaId) > 0) return;
  known.push_back(formulaId);
  AchievementHelper::Instance().UpdateAchievement(QuestType::kFormulas,
                                                  AchievementHelper::kAnyTarget, 1, true);
}

// Here the reward's id is a formula level and its amount a quality: id 3 with amount 2 draws among
// the equipment formulas of level 3 and quality 2.
Reward LearnRandomFormula(const Reward& wanted) {
  std::vector<int> candidates;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    if (formula.type == kEquipmentFormula && formula.lv == wanted.id &&
        formula.quality == wanted.amount) {
      candidates.push_back(id);
    }
  }
  if (candidates.empty()) return wanted;
  const int formulaId = engine::Random::rules().pick(candidates);
  LearnFormula(formulaId);
  return {RewardKind::Formula, formulaId, 1};
}

void GrantSkin(int skin) {
  if (skin < 0 || skin >= kSkinCount) return;
  DataManager& town = DataManager::Instance();
  // One bit for each skin: skin 3 sets 1 << 3, so data of 1 becomes 9 and the skins held before
  // stay.
  town.SetSkinData(town.GetSkinData() | 1 << skin);
  town.Save(true);
}

}  // namespace

// The fallback is a plain RewardServices whose methods only log, so callers need no null check.
RewardServices& RewardServices::Instance() {
  static RewardServices none;
  return installed_ ? *installed_ : none;
}

void RewardServices::GrantPack(int packId) {
  engine::Log::error("!!!ERROR no store to grant the pack {}", packId);
}

void RewardServices::AddFishCoins(int amount) {
  engine::Log::error("!!!ERROR no server to add {} fish coins", amount);
}

Reward Helper::newDropFun(const Reward& reward, Hero* hero, bool equip) {
  DataManager& town = DataManager::Instance();
  const auto [kind, id, amount] = reward;
  // False for an employed adventurer too: its gold goes to the town, and its equipment to townBag
  // through Store.
  const bool forFreeHero = hero && !hero->IsEmployed();
  switch (kind) {
    case RewardKind::Gold:
      if (forFreeHero) {
        hero->AddCoin(amount);
      } else {
        town.AddCoin(amount);
      }
      break;
    case RewardKind::Equipment:
      if (forFreeHero && equip) {
        EquipIfBetter(*hero, id);
      } else {
        Store(reward, hero);
      }
      break;
    case RewardKind::Material:
      if (id == CurrencyId::Runes) {
        town.AddRune(amount, false);
      } else {
        Store(reward, hero);
      }
      break;
    case RewardKind::ResearchPoints: AddResearchPoints(id, amount); break;
    case RewardKind::Formula: LearnFormula(id); break;
    case RewardKind::RandomFormula: return LearnRandomFormula(reward);
    case RewardKind::Diamonds: town.AddDiamond(amount, false); break;
    case RewardKind::SpecialHero: GrantSpecialHero(id, amount); break;
    case RewardKind::WorldExp: town.AddWorldExp(amount, false); break;
    case RewardKind::StorePack: RewardServices::Instance().GrantPack(id); break;
    // With no drawn candidate the level is 1, so the amount returned is 1 whatever the reward
    // said.
    case RewardKind::Hero: return {kind, id, GrantGeneratedHero(id, nullptr)};
    case RewardKind::FishCoins: RewardServices::Instance().AddFishCoins(amount); break;
    case RewardKind::TownSkin: GrantSkin(amount); break;
    default: break;
  }
  return reward;
}

void Helper::OpenBoxId(Hero& hero, int boxId) {
  if (boxId == 0) return;
  DropList drops;
  boxDrop(boxId, drops);
  for (const Reward& reward : drops) newDropFun(reward, &hero, true);
}
