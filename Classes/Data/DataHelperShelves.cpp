#include <fmt/format.h>

#include <array>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"

namespace {

// Each consigned piece is priced by its quality digit, so the names are not formatted for each.
const std::array<Tuning::Constant, 10> kQualityCost{
    Tuning::Constant{"Material.Quality0CostE"}, Tuning::Constant{"Material.Quality1CostE"},
    Tuning::Constant{"Material.Quality2CostE"}, Tuning::Constant{"Material.Quality3CostE"},
    Tuning::Constant{"Material.Quality4CostE"}, Tuning::Constant{"Material.Quality5CostE"},
    Tuning::Constant{"Material.Quality6CostE"}, Tuning::Constant{"Material.Quality7CostE"},
    Tuning::Constant{"Material.Quality8CostE"}, Tuning::Constant{"Material.Quality9CostE"},
};

float QualityCost(int quality) {
  if (quality < 0 || quality >= std::ssize(kQualityCost)) {
    return Tuning::Float(fmt::format("Material.Quality{}CostE", quality));
  }
  return kQualityCost[quality].Float();
}

}  // namespace

int DataHelper::StandardPrice(int itemId) {
  const float factor = QualityCost(ItemQualityOf(itemId));
  const int price = itemConfigMgr::Instance().Get(ItemRowOf(itemId)).price;
  return static_cast<int>(static_cast<float>(price) * factor);
}
