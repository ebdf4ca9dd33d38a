#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/ManufactureJobs.h"

namespace {

constexpr int kLevelsPerStep = 10;
constexpr int kFirstItemId = 1000;
// Far above any real job. Pieces are finished one by one, so a damaged count would stall the game.
constexpr int kMostPieces = 10000;

template <class Condition>
std::vector<int> FormulasWhere(Condition condition) {
  std::vector<int> ids;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    if (condition(formula)) ids.push_back(id);
  }
  return ids;
}

bool IsPlainEquipment(const formulaConfig& formula) {
  return formula.type == FormulaKind::kEquipment && formula.quality == 1;
}

}  // namespace

std::vector<int> DataManager::GetDeflautFormula() {
  return FormulasWhere(
      [](const formulaConfig& formula) { return IsPlainEquipment(formula) && formula.lv == 1; });
}

std::vector<int> DataManager::GetFormula(int shopId, int shopLevel) {
  const bool isShop = shopId >= BuildingId::kWeaponShop && shopId <= BuildingId::kJewelleryShop;
  if (!isShop || shopLevel <= 1) return {};
  return FormulasWhere([&](const formulaConfig& formula) {
    return IsPlainEquipment(formula) && formula.lv == (shopLevel - 1) * kLevelsPerStep &&
           ShopOfCategory(DataHelper::FilterItems(formula.id)) == shopId;
  });
}

std::vector<int> DataManager::GetAssociationlFormula(int step) {
  if (step <= 0) return {};
  return FormulasWhere([step](const formulaConfig& formula) {
    return formula.type == FormulaKind::kEmblem && formula.lv == step * kLevelsPerStep;
  });
}

void DataManager::FinishManufacture(int formulaId) {
  if (IsManufacture(formulaId)) manufactureQueue[formulaId].startTime = 0;
}

void DataManager::DelManufactureMap(int formulaId) {
  manufactureQueue.erase(formulaId);
  manufactureMaterials.erase(formulaId);
}

void DataManager::ManufactureMapItem(int formulaId, int& goldPaid, int& chance, int& quality,
                                     std::vector<int>& materials, std::vector<int>& items) const {
  const auto committed = manufactureMaterials.find(formulaId);
  if (committed == manufactureMaterials.end()) return;
  for (const auto [code, amount] : committed->second) {
    switch (code) {
      case JobCode::kGold: goldPaid = amount; break;
      case JobCode::kChance: chance = amount; break;
      case JobCode::kQuality: quality = amount; break;
      default: (code < kFirstItemId ? materials : items).push_back(code);
    }
  }
}

int DataManager::ManufactureItemNum(int formulaId) {
  if (!IsManufacture(formulaId)) return 1;
  for (const ItemCount& perPiece : formulaConfigMgr::Instance().Get(formulaId).Materials()) {
    if (perPiece.id <= 0 || perPiece.count <= 0) continue;
    // A running job always has its list of what was put in, if only an empty one.
    const std::vector<JobEntry>& committed = manufactureMaterials[formulaId];
    const auto entry = std::ranges::find(committed, perPiece.id, &JobEntry::code);
    if (entry == committed.end()) continue;
    return std::clamp(entry->amount / perPiece.count, 0, kMostPieces);
  }
  return 1;
}

bool DataManager::IsHasTask(int materialId) const {
  return std::ranges::any_of(materialOrders, [materialId](const auto& entry) {
    return entry.second.remaining > 0 && (materialId == -1 || entry.first == materialId);
  });
}
