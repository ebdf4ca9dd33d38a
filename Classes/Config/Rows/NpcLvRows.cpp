#include <array>
#include <vector>

#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

namespace {

constexpr int kTopLevel = 100;

enum Npc { kAssociation = 2, kHotel = 4, kWeaponShop, kArmorShop, kJewelryShop, kWorkshop };

// From `level` on, a value starts at `first` and changes by `step` with each level.
struct Stretch {
  int level;
  double first;
  double step = 0;
};
using Curve = std::vector<Stretch>;

// 0 before the first stretch. Computed in double: float steps would drift off the decimals.
double ValueAt(const Curve& curve, int level) {
  double value = 0;
  for (const Stretch& stretch : curve) {
    if (stretch.level <= level) value = stretch.first + stretch.step * (level - stretch.level);
  }
  return value;
}

// A value that holds for `width` levels at a time, up to `lastLevel`.
Curve Stairs(int level, double first, double rise, int width, int lastLevel = kTopLevel) {
  Curve curve;
  for (; level <= lastLevel; level += width, first += rise) curve.push_back({level, first});
  return curve;
}

struct Bonus {
  int type;
  Curve curve;
};

// The bonuses in force fill a row's slots from the front, in the order given.
void AddLevels(npclvConfigMgr& table, int npc, const Curve& exp,
               const std::vector<Bonus>& bonuses) {
  int total = 0;
  for (int level = 1; level <= kTopLevel; ++level) {
    const int levelExp = static_cast<int>(ValueAt(exp, level));
    total += levelExp;
    // This one level takes far more than its own experience.
    if (npc == kAssociation && level == 41) total = 676780;

    std::array<npclvConfig::Buff, 6> buffs{};
    auto slot = buffs.begin();
    for (const Bonus& bonus : bonuses) {
      const auto value = static_cast<float>(ValueAt(bonus.curve, level));
      if (value != 0) *slot++ = {bonus.type, value};
    }
    const auto& [a, b, c, d, e, f] = buffs;
    AddRow(table, {npc, level, levelExp, total, a.type, a.value, b.type, b.value, c.type, c.value,
                   d.type, d.value, e.type, e.value, f.type, f.value, ""});
  }
}

}  // namespace

// A curve is a list of {from level, first value, step per level}.
npclvConfigMgr::npclvConfigMgr() {
  // clang-format off
  const Curve associationExp = {
      {1, 1200, 80}, {10, 3000, 150}, {20, 6800, 400}, {30, 25000, 900}, {40, 50000, 1500},
      {50, 90000, 3000}, {60, 175000, 5000}, {70, 300000, 7500}, {80, 450000, 1200},
      {90, 600000, 10000}, {100, 800000}};
  const Curve keeperExp = {{1, 1000, 15}};

  AddLevels(*this, kAssociation, associationExp, {
      {1, {{1, 50, 5}, {20, 160, 10}, {40, 370, 20}}},  // size of a material order
      {2, {{5, -1, -0.3}}},                             // material price, percent
      {3, {{1, 1}, {10, 5}, {20, 10}, {30, 15}, {40, 25}, {55, 30}, {65, 35}, {80, 40}, {90, 45},
           {100, 50}}},                                 // highest level of a recruit
      {4, Stairs(30, 5, 5, 10)},                        // adventurers
      {5, Stairs(40, 1, 1, 20, 80)}});                  // garrison teams

  AddLevels(*this, kHotel, keeperExp, {
      {27, {{1, 1, 0.5}}},        // room price, percent
      {25, {{10, 1, 0.5}}},       // food carried
      {26, Stairs(30, 2, 2, 5)},  // rooms
      {28, {{40, 5}, {60, 10}}},  // stamina
      {24, {{50, -1, -0.4}}}});   // rest time, percent

  for (int shop : {kWeaponShop, kArmorShop, kJewelryShop}) {
    const int type = 6 + 5 * (shop - kWeaponShop);
    AddLevels(*this, shop, keeperExp, {
        {type, Stairs(0, 20, 10, 10, 80)},  // batch size
        {type + 1, {{10, 1, 0.4}}},         // chance of a better quality, percent
        {type + 2, {{20, -2, -0.5}}},       // time, percent
        {type + 3, {{30, 1.5, 0.4}}},       // research points, percent
        {type + 4, {{40, -5, -0.3}}}});     // cost, percent
  }

  AddLevels(*this, kWorkshop, keeperExp, {
      {23, {{1, 1, 0.4}}},       // research cost, percent
      {22, {{10, 1, 0.3}}},      // adventurers' attributes, percent
      {21, {{20, -1, -0.3}}}});  // building time, percent
  // clang-format on
}
