#include "Classes/FSM/ItemScore.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/FSM/Hero.h"

float Helper::BetterItem(const Hero* hero, int equipId) {
  return ItemWorth(itemConfigMgr::Instance().Get(ItemRowOf(equipId)),
                   heroConfigMgr::Instance().Get(hero->classId), QualityWorth(equipId));
}

float Helper::QualityWorth(int equipId) {
  return Tuning::Series("Material.QualityPointE", ItemQualityOf(equipId));
}

float Helper::ItemWorth(const itemConfig& item, const heroConfig& taste, float quality) {
  const auto worth = [quality](float stat, int weight) {
    return stat * quality * static_cast<float>(weight);
  };
  return worth(item.attack, taste.atkWeight) + worth(item.magicAttack, taste.matkWeight) +
         worth(item.defence, taste.defWeight) + worth(item.magicDefence, taste.mdefWeight) +
         worth(item.hp, taste.hpWeight) + worth(item.restore, taste.recoverWeight);
}

bool Helper::BetterItem(float score, const Hero* hero, int slotType) {
  const auto worn = hero->equipment.find(slotType - 1);
  return worn == hero->equipment.end() || score > BetterItem(hero, worn->second);
}
