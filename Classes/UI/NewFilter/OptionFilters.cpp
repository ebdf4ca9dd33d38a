/*
 * Tests an item id against both filters; a missing filter passes everything, and its table lookup
 * is then skipped.
 */
#include "Classes/UI/NewFilter/OptionFilters.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"

bool PassesGoodsFilters(const UINewQualityFilter* quality, const UINewLevelFilter* level,
                        int itemId) {
  return (!quality || quality->Passes(ItemQualityOf(itemId))) &&
         (!level || level->Passes(itemConfigMgr::Instance().Get(ItemRowOf(itemId)).level));
}
