#include "Classes/Config/TuningTables.h"

namespace {

// Appends values to a sequence, whose indices start at 1.
class Sequence {
 public:
  Sequence(seriesConfigMgr& table, int id) : table_(table), id_(id) {}

  Sequence& Values(std::initializer_list<double> values) {
    for (double value : values) Append(value);
    return *this;
  }

  // Computed in double and rounded once, so that 3.3 is the float nearest to 3.3.
  Sequence& Ramp(int count, double first, double step) {
    for (int i = 0; i < count; ++i) Append(first + step * i);
    return *this;
  }

 private:
  void Append(double value) { table_.Insert({id_, ++length_, static_cast<float>(value)}); }

  seriesConfigMgr& table_;
  int id_;
  int length_ = 0;
};

// Research points by item level: ten even steps from each tenth level to the next.
void AddResearchPoints(Sequence points) {
  constexpr double kAtTenthLevels[] = {3, 6, 12, 24, 48, 96, 192, 384, 723, 1446};
  points.Ramp(9, 2, 0);
  for (size_t i = 0; i + 1 < std::size(kAtTenthLevels); ++i) {
    points.Ramp(10, kAtTenthLevels[i], (kAtTenthLevels[i + 1] - kAtTenthLevels[i]) / 10);
  }
  points.Values({std::end(kAtTenthLevels)[-1]});
}

}  // namespace

// Rules reach a sequence through the design constant named beside it.
seriesConfigMgr::seriesConfigMgr() {
  const auto sequence = [this](int id) { return Sequence(*this, id); };

  // clang-format off
  // World.Exp and Adventurers.Exp: the experience of each level step, not running totals.
  sequence(1)
      .Values({20, 30, 40, 60, 80, 110, 130, 160, 200, 230})
      .Values({400, 530, 670, 830, 1000, 1190, 1390, 1600, 1820, 2060})
      .Values({2970, 3500, 4060, 4660, 5280, 5940, 6630, 7350, 8100, 8890})
      .Values({12800, 14100, 15500, 16900, 18300, 19800, 21400, 23000, 24600, 26300})
      .Values({36600, 38900, 41400, 43900, 46400, 49100, 51800, 54500, 57300, 60200})
      .Values({82400, 86300, 90400, 94500, 98700, 103000, 107000, 112000, 116000, 121000})
      .Values({202000, 209000, 216000, 223000, 231000, 238000, 246000, 254000, 262000, 270000})
      .Values({361000, 372000, 383000, 394000, 405000, 417000, 428000, 440000, 452000, 464000})
      .Values({618000, 634000, 650000, 667000, 683000, 700000, 717000, 734000, 751000, 768000})
      .Values({1021000, 1044000, 1068000, 1091000, 1115000, 1139000, 1164000, 1188000, 1213000, 1239000});
  sequence(2)
      .Values({20, 25, 30, 35, 50, 65, 80, 95, 110, 200})
      .Ramp(10, 500, 40)
      .Ramp(10, 1500, 100)
      .Ramp(10, 3000, 500)
      .Ramp(10, 10000, 1000)
      .Ramp(10, 25000, 3000)
      .Ramp(10, 60000, 5000)
      .Ramp(10, 150000, 10000)
      .Ramp(10, 300000, 20000)
      .Ramp(10, 550000, 40000);

  sequence(3).Values({15, 20, 30, 45, 60, 75, 90, 105, 120, 135});                     // Hotel.RestNumLvE
  sequence(4).Values({50, 100, 120, 144, 172, 208, 250, 300, 360, 432});               // Hotel.GoldCostLvE
  sequence(5).Ramp(10, 40, 20);                                                        // World.HallLvAdventurersMaxNum
  sequence(6).Ramp(10, 8, 2);                                                          // spare
  sequence(7).Values({1, 1.15, 1.25, 1.4, 1.55});                                      // Adventurers.QualityE
  sequence(8).Values({2400, 2760, 3120, 3600, 4200, 4800, 5520, 6360, 7320, 8400});    // World.HousesLvGold
  sequence(9).Values({0, 1, 3, 5});                                                    // spare
  sequence(10).Ramp(4, 0, 10);                                                         // spare
  sequence(11).Ramp(4, 5, 5);                                                          // spare
  sequence(12).Ramp(5, 1, 0.4);                                                        // Material.QualityPointE
  sequence(13).Ramp(10, 500000, 200000);                                               // World.LvGoldMaxE
  sequence(14).Ramp(10, 500, 500).Ramp(9, 10000, 2000).Ramp(11, 50000, 5000);          // Gift.RefreshCostG
  sequence(15).Ramp(25, 50, 50);                                                       // Gift.RefreshGiftCostD
  AddResearchPoints(sequence(16));                                                     // WorkShop.LvReserchPointsE
  sequence(17).Values({1, 0.75, 0.5});                                                 // WorkShop.QualityReserchR
  sequence(18).Values({100, 10, 0});                                                   // WorkShop.Quality1ReserchTypeE
  sequence(19).Values({100, 30, 0});                                                   // WorkShop.Quality2ReserchTypeE
  sequence(20).Values({100, 50, 10});                                                  // WorkShop.Quality3ReserchTypeE
  sequence(21).Values({100, 80, 20});                                                  // WorkShop.Quality4ReserchTypeE
  sequence(22).Values({100, 100, 80});                                                 // WorkShop.Quality5ReserchTypeE
  sequence(23).Ramp(10, 100, 20);                                                      // Hotel.FoodLvE
  sequence(24).Ramp(5, 10, 10);                                                        // World.LvEP
  sequence(25).Ramp(5, 5, 5);                                                          // Adventurers.WorldLvNumE
  sequence(26).Ramp(100, 20, 8);                                                       // Adventurers.ResurrectionTimeE
  sequence(27).Values({120, 180, 264, 384, 552, 804, 1164, 1692, 2448, 3552});         // Misson.AdventurersSystemCost
  sequence(28).Values({1, 2, 2, 3, 3, 4, 4, 5, 5, 5});                                 // world.GarrisonTeamNumE
  sequence(29).Ramp(10, 0.1, 0.1);                                                     // Material.WorkshopLvE
  sequence(30).Ramp(9, 120, 60);                                                       // Ad.NpcAppearCdE
  // clang-format on
}
