#pragma once

#include <vector>

// What a reward gives, and with that what its id and amount mean. Tables and saves hold these as
// plain ints.
namespace RewardKind {
enum : int {
  None = 0,
  Gold = 1,
  Equipment = 2,  // id: item id * 10 + quality
  Material = 3,
  ResearchPoints = 4,  // id: 1 green, 2 blue, 3 purple
  Formula = 5,
  RandomFormula = 6,  // id: formula level; amount: quality
  Nothing = 7,
  Diamonds = 8,
  TreasureBox = 9,
  SpecialHero = 10,  // amount: starting level
  WorldExp = 11,
  StorePack = 12,
  Hero = 13,  // id: class
  FishCoins = 14,
  TownSkin = 15,  // amount: skin number
};
}  // namespace RewardKind

// The material ids under which currencies are named and pictured.
namespace CurrencyId {
enum : int { Runes = 995, FishCoins = 996, WorldExp = 997, Gold = 998, Diamonds = 999 };
}

// A reward triple. An unused one is all zeros.
struct Reward {
  int kind = RewardKind::None;
  int id = 0;
  int amount = 0;

  bool operator==(const Reward&) const = default;
};

// What a box, a battle or a pack gives, in the order it was drawn.
using DropList = std::vector<Reward>;

// So many of one material or piece of equipment. An unused one is all zeros.
struct ItemCount {
  int id = 0;
  int count = 0;

  bool operator==(const ItemCount&) const = default;
};
