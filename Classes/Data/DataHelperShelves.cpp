#include <fmt/format.h>

#include <array>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"

namespace {

// Each consigned piece is priced by its quality digit, so the names of the five qualities are
// not formatted for each. Any other digit has no row, and its pieces are priced at 0.
const std::array<Tuning::Constant, 5> kQualityCost{
    Tuning::Constant{"Material.Quality1CostE"_tuning},
    Tuning::Constant{"Material.Quality2CostE"_tuning},
    Tuning::Constant{"Material.Quality3CostE"_tuning},
    Tuning::Constant{"Material.Quality4CostE"_tuning},
    Tuning::Constant{"Material.Quality5CostE"_tuning},
};

float QualityCost(int quality) {
  if (quality < 1 || quality > std::ssize(kQualityCost)) {
    return Tuning::Float(Tuning::Format("Material.Quality{}CostE"_tuning, quality));
  }
  return kQualityCost[quality - 1].Float();
}

}  // namespace

int DataHelper::StandardPrice(int itemId) {
  const float factor = QualityCost(ItemQualityOf(itemId));
  const int price = itemConfigMgr::Instance().Get(ItemRowOf(itemId)).price;
  return static_cast<int>(static_cast<float>(price) * factor);
}
