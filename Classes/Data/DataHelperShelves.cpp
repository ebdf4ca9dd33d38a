#include <fmt/format.h>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"

int DataHelper::StandardPrice(int itemId) {
  const float factor = Tuning::Float(fmt::format("Material.Quality{}CostE", ItemQualityOf(itemId)));
  const int price = itemConfigMgr::Instance().Get(ItemRowOf(itemId)).price;
  return static_cast<int>(static_cast<float>(price) * factor);
}
