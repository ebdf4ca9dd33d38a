/*
 * Fills the tile's pictures from a hero; all three sprites must be set before Show is called.
 */
#include "Classes/UI/Scene/HeroTile.h"

#include <fmt/format.h>

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Hero/HeroDisplay.h"

void HeroTile::Show(const Hero& hero) const {
  quality->setPicture(HeroDisplay::QualityFrame(hero.quality));
  portrait->setPicture(hero.GetTxSFileName());
  type->setPicture(fmt::format("mxz_zy{}.png", hero.classId));
}
