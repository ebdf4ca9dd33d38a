#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/AdvisorReports.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/Hero.h"

namespace {

// The units of material that a free adventurer is willing to carry.
constexpr int kLargestLoad = 50;

// A stack of material, weighed by how much the town has asked for it.
struct MWeightInfo {
  int id;
  int count;
  int weight;
};

void Stock(int materialId, int count) {
  if (materialId == CurrencyId::Diamonds) {
    DataManager::Instance().AddDiamond(count, false);
    return;
  }
  DataManager::Instance().UpdateWorldBagItemNum(materialId, count);
  AchievementHelper::Instance().UpdateAchievement(QuestType::kByTarget, materialId, count, true);
}

void Deliver(Hero& hero, int materialId, MaterialOrder& order) {
  int& carried = hero.bag[materialId];
  const int given = std::min(carried, order.remaining);
  const materialConfig* material = DataHelper::FindMaterial(materialId);
  if (given <= 0 || !material) return;

  order.remaining -= given;
  if (order.remaining == 0) {
    order.ordered = 0;
    AdvisorReports::CheckCondition(AdvisorReports::kMaterials, AdvisorReports::kOrderComplete,
                                   material->name);
  }
  Stock(materialId, given);
  // The whole stack goes, also what the order had no use for.
  carried = 0;

  const int pay = material->price * given;
  hero.AddCoin(pay);
  WriteTownLog(BuildingId::kAssociation, LogLine::kDelivered, hero.LogToken(), given,
               fmt::format("m{}", materialId), pay);
  NpcBufferHelper::CalExp1(Npc::kAssociation, pay);
}

// Throws away whole stacks, the least wanted and then the biggest first.
void TrimLoad(Hero::IntMap& bag) {
  const std::map<int, int>& heat = DataManager::Instance().orderHeat;
  std::vector<MWeightInfo> stacks;
  std::int64_t load = 0;
  for (const auto& [id, count] : bag) {
    if (!DataHelper::IsMaterial(id)) continue;
    stacks.push_back({id, count, heat.contains(id) ? heat.at(id) : 0});
    load += count;
  }
  std::ranges::stable_sort(stacks, [](const MWeightInfo& a, const MWeightInfo& b) {
    return a.weight != b.weight ? a.weight > b.weight : a.count < b.count;
  });
  for (; load > kLargestLoad; stacks.pop_back()) {
    bag.erase(stacks.back().id);
    load -= stacks.back().count;
  }
}

}  // namespace

void Hero::CommitTask() {
  for (auto& [materialId, order] : DataManager::Instance().materialOrders) {
    if (order.remaining > 0) Deliver(*this, materialId, order);
  }
  if (!IsEmployed()) TrimLoad(bag);
}
