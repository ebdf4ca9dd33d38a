/*
 * Turns boxes into lists of drops. A drop box rolls each of its entries, each hit draws one entry
 * from a treasure box, and the last step lists the thing or, if it is a treasure box again, goes
 * back to the draw. This recursion ends only at something that is not a box, so boxes in the
 * tables must not nest in a circle. Results are appended to what the list already holds.
 */
#include "Classes/Data/Drops.h"

#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Util/WeightedDraw.h"
#include "Classes/View/BattleView.h"
#include "engine/base/Log.h"

namespace {

constexpr int kCertain = 100;
// The kind of material that can be ordered, unlike currencies and tokens.
constexpr int kOrdinaryMaterial = 1;

void DiscoverMaterial(int id) {
  DataManager& town = DataManager::Instance();
  if (town.materialOrders.contains(id)) return;
  const materialConfig* material = DataHelper::FindMaterial(id);
  if (!material || material->kind != kOrdinaryMaterial) return;

  // An empty order is enough to make the material known, so the next find returns early above.
  town.materialOrders[id] = {};
  if (std::ranges::count(town.tipNotices, id) > 0) return;
  town.AddTipNotice(id);
  BattleView::Instance().ShowNewMaterialTip();
}

}  // namespace

void boxDrop(int boxId, DropList& drops, int bonus) {
  for (const auto& [treasureBoxId, chance] : boxConfigMgr::Instance().Get(boxId).Entries()) {
    // An entry with no chance of its own is skipped before the bonus counts, so a bonus cannot
    // bring it up. A chance of 20 with a bonus of 5 rolls at 25.
    if (treasureBoxId <= 0 || chance <= 0 || !RollPercent(chance + bonus)) continue;
    engine::Log::debug("掉落:{}", treasureBoxId);
    trueBoxDrop(treasureBoxId, drops);
  }
}

void trueBoxDrop(int treasureBoxId, DropList& drops) {
  const auto entries = truesureboxConfigMgr::Instance().Get(treasureBoxId).Entries();
  const auto* entry = DrawByWeight(entries, [](const auto& each) { return each.weight; });
  if (entry) trueBoxDrop(entry->id, entry->kind, entry->min, entry->max, kCertain, drops);
}

void trueBoxDrop(int id, int kind, int min, int max, int chance, DropList& drops) {
  // The chance is rolled once for the whole amount, not for each piece.
  if (id <= 0 || min <= 0 || max < min || !RollPercent(chance)) return;
  if (kind == RewardKind::TreasureBox) {
    // A nested box is opened once, whatever its min and max say.
    trueBoxDrop(id, drops);
    return;
  }
  // A formula comes as a single piece, whatever range was given.
  if (kind == RewardKind::Formula) min = max = 1;
  drops.push_back({kind, id, engine::Random::rules().range(min, max)});
  // Only a material that was found makes one orderable: a special adventurer's id can be a
  // material's too, and would announce a material that nobody got.
  if (kind == RewardKind::Material) DiscoverMaterial(id);
}

void trueBoxDrop(const Reward& reward, DropList& drops) {
  // The amount serves as both ends of the range, so it is exact; 0 or less lists nothing.
  trueBoxDrop(reward.id, reward.kind, reward.amount, reward.amount, kCertain, drops);
}
