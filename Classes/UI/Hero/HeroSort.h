/*
 * Pairs each order of the hero list with the getter that ranks an adventurer and the picture and
 * caption that ChooseSort puts on the sort control.
 */
#pragma once

#include <array>

#include "Classes/FSM/Hero.h"

// One of the values that the adventurers can be listed by, highest first.
struct HeroSort {
  int (*value)(const Hero&);
  const char* cellFormat;
  const char* picture;
  const char* caption;
};

// An entry's index is its sort kind: UIHero starts at 0, by level, and binds one "OnSort" choice
// per entry, so the order here must match the menu's.
inline constexpr std::array<HeroSort, 8> kHeroSorts{{
    {[](const Hero& h) { return h.level; }, "Lv:%d", "lb_dj.png", "level"},
    {[](const Hero& h) { return h.attr.attack; }, "At:%d", "lb_wlg.png", "stat.attack"},
    {[](const Hero& h) { return h.attr.magicAttack; }, "AtM:%d", "lb_mfg.png", "stat.magic"},
    {[](const Hero& h) { return h.attr.defence; }, "Df:%d", "lb_wlf.png", "stat.defence"},
    {[](const Hero& h) { return h.attr.magicDefence; }, "DfM:%d", "lb_mff.png", "stat.resist"},
    {[](const Hero& h) { return h.attr.maxHp; }, "Hp:%d", "lb_sm.png", "stat.hp"},
    {[](const Hero& h) { return h.attr.restore; }, "Re:%d", "lb_hf.png", "stat.recovery"},
    {[](const Hero& h) { return h.quality; }, "Qu:%d", "lb_pz.png", "hero.rank"},
}};
