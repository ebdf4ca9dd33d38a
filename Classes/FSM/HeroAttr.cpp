#include "Classes/FSM/HeroAttr.h"

#include <algorithm>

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
