/*
 * Works out which formulas the town knows and runs the making of goods, from price and batch limit
 * to payment and refund. StartManufacture checks a request, queues the job and stores a ledger of
 * its costs, which is then charged; CancelManufacture pays the same entries back. Special
 * synthesis bypasses the queue: SynthesisRefusal checks, and Synthesise pays and delivers at once.
 * The state lives in DataManager.
 */
#include "Classes/Data/ManufactureJobs.h"

#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/ManufactureRules.h"
#include "Classes/Data/NpcBufferHelper.h"

namespace {

constexpr int kFormulaLevelsPerBuildingLevel = 10;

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

// Records the job for the whole batch: a formula that needs 3 of a material, made 4 times, gets an
// entry of 12. An extra listed twice gets two entries of `count`.
std::vector<JobEntry> JobLedger(int formulaId, int count, const ExtraPieces& extras) {
  std::vector<JobEntry> ledger{{JobCode::kChance, extras.percent},
                               {JobCode::kQuality, extras.quality},
                               {JobCode::kGold, PiecePrice(formulaId) * count}};
  for (const ItemCount& need : formulaConfigMgr::Instance().Get(formulaId).Materials()) {
    // SettleLedger takes any code above 0 for goods, so ids of 0 or less stay out.
    if (need.id > 0) ledger.push_back({need.id, need.count * count});
  }
  for (int item : extras.items) ledger.push_back({item, count});
  return ledger;
}

// Takes the ledger's gold and goods from the town (sign -1) or gives them back (sign 1).
void SettleLedger(const std::vector<JobEntry>& ledger, int sign) {
  DataManager& town = DataManager::Instance();
  for (const auto [code, amount] : ledger) {
    if (code == JobCode::kGold) town.AddCoin(sign * amount);
    if (code > 0) town.UpdateWorldBagItemNum(code, sign * amount);
  }
}

}  // namespace

void Helper::VecMerge(const std::vector<int>& source, std::vector<int>& target) {
  for (int value : source) {
    // Searching the growing target also drops repeats within `source`.
    if (std::ranges::find(target, value) == target.end()) target.push_back(value);
  }
}

std::vector<int> GetDeflautFormula() {
  return FormulasWhere(
      [](const formulaConfig& formula) { return IsPlainEquipment(formula) && formula.lv == 1; });
}

std::vector<int> GetFormula(int shopId, int shopLevel) {
  const bool isShop = shopId >= BuildingId::kWeaponShop && shopId <= BuildingId::kJewelleryShop;
  // Shop level 1 unlocks nothing here, since GetDeflautFormula covers the formulas of level 1.
  // Shop level 3 unlocks those of level 20.
  if (!isShop || shopLevel <= 1) return {};
  return FormulasWhere([&](const formulaConfig& formula) {
    return IsPlainEquipment(formula) &&
           formula.lv == (shopLevel - 1) * kFormulaLevelsPerBuildingLevel &&
           ShopOfCategory(DataHelper::FilterItems(formula.id)) == shopId;
  });
}

std::vector<int> GetAssociationlFormula(int step) {
  if (step <= 0) return {};
  return FormulasWhere([step](const formulaConfig& formula) {
    return formula.type == FormulaKind::kEmblem &&
           formula.lv == step * kFormulaLevelsPerBuildingLevel;
  });
}

namespace {

void MergeShopFormulas(std::vector<int>& formulas) {
  Helper::VecMerge(GetDeflautFormula(), formulas);
  for (int shop = BuildingId::kWeaponShop; shop <= BuildingId::kJewelleryShop; ++shop) {
    // GetFormula answers for one exact level, so the levels up to the shop's own, or the tuned
    // maximum if lower, are merged in turn. Known formulas are not added twice, so this can run
    // again.
    const int reached = std::min(DataManager::Instance().GetBuildingLev(shop),
                                 Tuning::Int("World.TownLvMax"_tuning));
    for (int level = 1; level <= reached; ++level) {
      Helper::VecMerge(GetFormula(shop, level), formulas);
    }
  }
}

}  // namespace

void LearnShopFormulas() {
  MergeShopFormulas(DataManager::Instance().formulas);
}

std::vector<int> FormulasAfterLearning() {
  std::vector<int> formulas = DataManager::Instance().formulas;
  MergeShopFormulas(formulas);
  return formulas;
}

bool HasMaterialsFor(const formulaConfig& formula) {
  return std::ranges::all_of(formula.Materials(), [](const ItemCount& need) {
    return DataManager::Instance().IsBagItemEnough(need.id, need.count);
  });
}

int ShopLevelFor(const formulaConfig& formula) {
  // The reverse of GetFormula: formula level 1 gives shop level 1, and 20 gives 3.
  return formula.lv / kFormulaLevelsPerBuildingLevel + 1;
}

int PiecePrice(int formulaId) {
  return WithPercentBonus(formulaConfigMgr::Instance().Get(formulaId).coin,
                          NpcBufferHelper::EquBuffCoin(formulaId));
}

int PieceSeconds(int formulaId) {
  // However large the bonus, a piece takes at least one second.
  return std::max(1, WithPercentBonus(formulaConfigMgr::Instance().Get(formulaId).time,
                                      NpcBufferHelper::EquBuffTime(formulaId)));
}

ExtraPieces ExtraPieces::Forecast(int formulaId, std::vector<int> items) {
  float chance = 1.f;
  // QualityRate gives an index from 0, while job qualities count from 1. It must run before
  // `items` is moved from below.
  const int quality = QualityRate(formulaId, items, chance, false) + 1;
  // The percentage is cut, not rounded: a chance of 0.456 becomes 45.
  return {std::move(items), quality, static_cast<int>(chance * 100.f)};
}

ExtraPieces ExtraPieces::OfJob(int formulaId) {
  ExtraPieces extras = Forecast(formulaId);
  int gold = 0;
  std::vector<int> materials;
  DataManager::Instance().ManufactureMapItem(formulaId, gold, extras.percent, extras.quality,
                                             materials, extras.items);
  return extras;
}

// Each input sets its own limit and the smallest wins, capped by the shopkeeper's maximum. With 10
// of a material at 3 a piece, and 500 gold at 200 a piece, the limits are 3 and 2, so at most 2
// pieces can be made.
int LargestBatch(int formulaId, const std::vector<int>& extras) {
  const DataManager& town = DataManager::Instance();
  std::vector<int> limits;
  for (const ItemCount& need : formulaConfigMgr::Instance().Get(formulaId).Materials()) {
    if (need.count > 0) limits.push_back(town.GetBagItemNum(need.id) / need.count);
  }
  if (const int price = PiecePrice(formulaId); price > 0) limits.push_back(town.gold / price);
  for (int item : extras) {
    // An extra listed twice is used up twice per piece: 7 in stock allow 3 pieces.
    limits.push_back(town.GetBagItemNum(item) / static_cast<int>(std::ranges::count(extras, item)));
  }
  // A formula that uses nothing up has no limits to compare and gets 0, so StartManufacture turns
  // it down.
  if (limits.empty()) return 0;
  return std::min(std::ranges::min(limits),
                  static_cast<int>(NpcBufferHelper::EquBuffMaxNum(formulaId)));
}

bool StartManufacture(int formulaId, int count, const ExtraPieces& extras) {
  DataManager& town = DataManager::Instance();
  // A second job of one formula would overwrite the first, and lose what was paid for it.
  if (town.IsManufacture(formulaId)) return false;
  // Gold or goods spent since the dialog opened would otherwise be taken from an empty purse or
  // bag.
  if (count < 1 || count > LargestBatch(formulaId, extras.items)) return false;

  town.manufactureQueue[formulaId] = {WallClockTime(), PieceSeconds(formulaId) * count};
  town.manufactureMaterials[formulaId] = JobLedger(formulaId, count, extras);
  // Charging from the stored ledger ties a refund to what was taken, even if bonuses change the
  // price in the meantime.
  SettleLedger(town.manufactureMaterials[formulaId], -1);
  return true;
}

void CancelManufacture(int formulaId) {
  DataManager& town = DataManager::Instance();
  // Copied first, because the refund comes after the job is deleted.
  const std::vector<JobEntry> ledger = town.manufactureMaterials[formulaId];
  town.DelManufactureMap(formulaId);
  SettleLedger(ledger, 1);
}

int WorkshopLevelFor(const formulaConfig& formula) {
  // Formula level 30 needs workshop level 3, one less than ShopLevelFor gives; levels below 1 need
  // 1.
  return formula.lv < 1 ? 1 : formula.lv / kFormulaLevelsPerBuildingLevel;
}

int SynthesisRefusal(const formulaConfig& formula) {
  const DataManager& town = DataManager::Instance();
  if (!town.IsBuildingExist(BuildingId::kWorkshop, WorkshopLevelFor(formula))) {
    return TextCode::LackWorkshopLevel;
  }
  if (!HasMaterialsFor(formula)) return TextCode::LackMaterial;
  return town.IsEnoughCoin(formula.coin) ? 0 : TextCode::LackGold;
}

// Call this only after SynthesisRefusal has given 0, as nothing is checked again here. The price
// is the formula's plain `coin`, without the bonus of PiecePrice, just as in that check.
void Synthesise(const formulaConfig& formula) {
  DataManager& town = DataManager::Instance();
  for (const ItemCount& need : formula.Materials()) {
    if (need.count > 0) town.UpdateWorldBagItemNum(need.id, -need.count);
  }
  town.TrySpend(Currency::kGold, formula.coin);
  town.UpdateWorldBagItemNum(ItemRowOf(formula.id), 1);
}
