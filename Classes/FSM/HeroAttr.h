#pragma once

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
  bool operator==(const HeroAttr&) const = default;

  int attack = 0;
  int magicAttack = 0;
  int defence = 0;
  int magicDefence = 0;
  int maxHp = 0;
  int restore = 0;
  int hp = 0;
};
