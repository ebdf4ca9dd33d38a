/*
 * Accumulates and reads an adventurer's attributes. A table row and a level become a set of stats,
 * which AddStats adds through the member pointers of kStatAttributes. Totals are stored unclamped,
 * and lower limits apply only when ValueAt reads them.
 */
#include "Classes/FSM/HeroAttr.h"

#include <algorithm>

#include "Classes/Config/HeroTables.h"

namespace {

// Classes and special adventurers grow alike.
template <class Row>
HeroAttr::Stats StatsAt(const Row& row, int level) {
  // AddStats pairs by index, so this order must match kStatAttributes. Base 10 with growth 2 gives
  // 20 at level 5.
  return {row.atkBase + row.atkGrowth * level, row.matkBase + row.matkGrowth * level,
          row.defBase + row.defGrowth * level, row.mdefBase + row.mdefGrowth * level,
          row.hpBase + row.hpGrowth * level,   row.recoverBase + row.recoverGrowth * level};
}

}  // namespace

// The two defences may read as negative; an unknown type reads as 1.
int HeroAttr::ValueAt(int type) const {
  switch (type) {
    case kAttack: return std::max(attack, 0);
    case kDefence: return defence;
    case kMagicAttack: return std::max(magicAttack, 0);
    case kMagicDefence: return magicDefence;
    case kMaxHp: return std::max(maxHp, 1);
    case kRestore: return std::max(restore, 0);
    default: return 1;
  }
}

void HeroAttr::Add(const HeroAttr& other) {
  attack += other.attack;
  magicAttack += other.magicAttack;
  defence += other.defence;
  magicDefence += other.magicDefence;
  maxHp += other.maxHp;
  restore += other.restore;
  hp += other.hp;
}

void HeroAttr::AddStats(const Stats& stats, float factor) {
  for (std::size_t i = 0; i < stats.size(); ++i) {
    int& value = this->*kStatAttributes[i];
    // Truncates the sum, not the addend: 10 plus 2.75 is stored as 12, and later calls start from
    // there.
    value = static_cast<int>(value + stats[i] * factor);
  }
}

void HeroAttr::AddGrowth(const heroConfig& row, int level) {
  AddStats(StatsAt(row, level));
}

void HeroAttr::AddGrowth(const spheroConfig& row, int level) {
  AddStats(StatsAt(row, level));
}

void HeroAttr::Scale(float factor) {
  // Truncates too: 15 scaled by 1.5 becomes 22, so scaling before or after an addition can differ.
  for (auto attribute : kStatAttributes)
    this->*attribute = static_cast<int>(this->*attribute * factor);
}
