#include "Classes/UI/NewFilter/OptionFilters.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"

bool PassesGoodsFilters(int itemId) {
  return UINewQualityFilter::Passes(ItemQualityOf(itemId)) &&
         UINewLevelFilter::Passes(itemConfigMgr::Instance().Get(ItemRowOf(itemId)).level);
}
