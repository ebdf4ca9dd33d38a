#pragma once

#include <array>

struct heroConfig;
struct spheroConfig;

// The six battle attributes and the hit points left. Monsters and teams use it too.
struct HeroAttr {
  // How the skill table names an attribute.
  enum Type { kAttack = 1, kDefence, kMagicAttack, kMagicDefence, kMaxHp, kRestore };

  HeroAttr() = default;
  HeroAttr(int attack, int magicAttack, int defence, int magicDefence, int maxHp, int restore)
      : attack(attack),
        magicAttack(magicAttack),
        defence(defence),
        magicDefence(magicDefence),
        maxHp(maxHp),
        restore(restore) {}

  // The attribute of a Type. Only the defences may be negative; an unknown type reads 1.
  int ValueAt(int type) const;
  void Add(const HeroAttr& other);

  // One value for each attribute but hp, in the order of the tables' columns.
  using Stats = std::array<float, 6>;
  // Each attribute but hp grows by its stat times the factor and is truncated.
  void AddStats(const Stats& stats, float factor = 1.f);
  // What a class gives at a level, and what a special adventurer adds to it.
  void AddGrowth(const heroConfig& row, int level);
  void AddGrowth(const spheroConfig& row, int level);
  // Each attribute but hp times the factor, truncated.
  void Scale(float factor);
  bool operator==(const HeroAttr&) const = default;

  int attack = 0;
  int magicAttack = 0;
  int defence = 0;
  int magicDefence = 0;
  int maxHp = 0;
  int restore = 0;
  int hp = 0;
};

// The attributes but hp, in the order of HeroAttr::Stats.
inline constexpr std::array<int HeroAttr::*, 6> kStatAttributes{
    &HeroAttr::attack,       &HeroAttr::magicAttack, &HeroAttr::defence,
    &HeroAttr::magicDefence, &HeroAttr::maxHp,       &HeroAttr::restore};
