#include "Classes/UI/Scene/HeroTile.h"

#include <fmt/format.h>

#include "Classes/FSM/Hero.h"

void HeroTile::Show(const Hero& hero) const {
  quality->setPicture(fmt::format("mxz_pz{}.png", hero.quality));
  portrait->setPicture(hero.GetTxSFileName());
  type->setPicture(fmt::format("mxz_zy{}.png", hero.classId));
}
