/*
 * Puts a number on equipment for one class, from the item's stats, the class's weights and the
 * quality factor. The slot check scores the worn item by the same sum, so a score passed to it has
 * to be made for the same class.
 */
#include "Classes/FSM/ItemScore.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"

namespace {

const Tuning::Constant kQualityPoints{"Material.QualityPointE"_tuning};

}  // namespace

float Helper::BetterItem(int classId, int equipId) {
  return ItemWorth(itemConfigMgr::Instance().Get(ItemRowOf(equipId)),
                   heroConfigMgr::Instance().Get(classId), QualityWorth(equipId));
}

float Helper::QualityWorth(int equipId) {
  return kQualityPoints.Series(ItemQualityOf(equipId));
}

// An attack of 10 at quality 1.5 and weight 2 adds 30; a weight of 0 makes a stat count for
// nothing.
float Helper::ItemWorth(const itemConfig& item, const heroConfig& taste, float quality) {
  const auto worth = [quality](float stat, int weight) {
    return stat * quality * static_cast<float>(weight);
  };
  return worth(item.attack, taste.atkWeight) + worth(item.magicAttack, taste.matkWeight) +
         worth(item.defence, taste.defWeight) + worth(item.magicDefence, taste.mdefWeight) +
         worth(item.hp, taste.hpWeight) + worth(item.restore, taste.recoverWeight);
}

bool Helper::BetterItem(float score, int classId, const std::map<int, int>& worn, int slotType) {
  const auto item = worn.find(slotType - 1);
  // An equal score does not win.
  return item == worn.end() || score > BetterItem(classId, item->second);
}
