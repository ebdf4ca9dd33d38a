#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataManager.h"

namespace {

constexpr int kFirstItemId = 1000;
// Far above any real job. Pieces are finished one by one, so a damaged count would stall the game.
constexpr int kMostPieces = 10000;

}  // namespace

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
