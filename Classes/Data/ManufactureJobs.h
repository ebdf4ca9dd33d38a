#pragma once

#include <vector>

// Making goods in the shops and the workshop: the formulas that the town knows, what a piece
// costs and takes, the jobs that make pieces, and the workshop's special synthesis.

struct formulaConfig;

namespace Helper {

// Appends each element of `source` that `target` does not hold yet.
void VecMerge(const std::vector<int>& source, std::vector<int>& target);

}  // namespace Helper

// The formulas known from the start.
std::vector<int> GetDeflautFormula();
// The formulas that a shop unlocks at exactly this level.
std::vector<int> GetFormula(int shopId, int shopLevel);
// The association's emblem formulas.
std::vector<int> GetAssociationlFormula(int step);
// Teaches the town the starting formulas and those that its shops' levels unlock.
void LearnShopFormulas();
// The formulas the town knows once LearnShopFormulas has run, leaving the town as it is.
std::vector<int> FormulasAfterLearning();

// Whether the warehouse holds the materials for one piece.
bool HasMaterialsFor(const formulaConfig& formula);
int ShopLevelFor(const formulaConfig& formula);

// The gold and the time for one piece, after the shopkeeper's bonuses.
int PiecePrice(int formulaId);
int PieceSeconds(int formulaId);

// The spare equipment thrown into every piece of a job, and the forecast that it gives.
struct ExtraPieces {
  static constexpr int kLimit = 10;

  static ExtraPieces Forecast(int formulaId, std::vector<int> items = {});
  // What a running job was started with.
  static ExtraPieces OfJob(int formulaId);

  std::vector<int> items;
  int quality = 1;
  int percent = 100;
};

// The most pieces that the warehouse, the purse and the shopkeeper allow in one job.
int LargestBatch(int formulaId, const std::vector<int>& extras);

// Takes the gold and the goods and queues the job. False, with nothing changed, when the town
// cannot afford it or is making that formula already.
bool StartManufacture(int formulaId, int count, const ExtraPieces& extras);
// Removes the job and gives back everything that it took.
void CancelManufacture(int formulaId);

// Special synthesis makes one emblem at once.
int WorkshopLevelFor(const formulaConfig& formula);
// The code of the text that says why it cannot be made now, or 0.
int SynthesisRefusal(const formulaConfig& formula);
void Synthesise(const formulaConfig& formula);
