/*
 * Turns team numbers, adventurers, qualities and class ids into the names and pictures of the team
 * screens, keeping no state.
 */
#include "Classes/UI/NewTeam/TeamLooks.h"

#include <algorithm>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/Util/Format.h"

std::string TeamName(int team) {
  // The garrisons' text codes must be consecutive, as team 2 reads Garrison1 + 2.
  return DataManager::IsTeamIndex(team) ? Helper::TextFromCode(TextCode::Garrison1 + team) : "";
}

void ShowPortrait(Sprite* frame, Sprite* portrait, const Hero* hero) {
  const auto [framePicture, portraitPicture] = PortraitPictures(hero);
  UpdateFrame(frame, framePicture);
  UpdateFrame(portrait, portraitPicture);
}

std::pair<std::string, std::string> PortraitPictures(const Hero* hero) {
  constexpr const char* kEmptySlot = "empty_103.png";
  if (!hero) return {kEmptySlot, kEmptySlot};
  return {HeroDisplay::QualityFrame(hero->quality), hero->GetTxSFileName()};
}

void ShowQualityStars(const std::array<Sprite*, 5>& stars, int quality) {
  // Quality 3 shows stars 0 to 2 and hides the other two.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->setVisible(quality > i);
}

int ClassOption(int classId) {
  // Families below kAdventurer count as kAdventurer, so they share its option.
  return std::max(HeroClass::FamilyOf(classId), HeroClass::kAdventurer) - 1;
}

std::string ClassOptionPicture(int option, bool chosen) {
  // Each option has two pictures, the chosen one second: option 1 gives nt20104.png, or
  // nt20105.png when chosen.
  return Helper::Format("nt201%.2d.png", 2 + 2 * option + (chosen ? 1 : 0));
}
