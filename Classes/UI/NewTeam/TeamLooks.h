#pragma once

#include <array>
#include <string>
#include <utility>

#include "Classes/UI/Common/Screen.h"

class Hero;

// What the team screens show alike.

// "Garrison 1" for team 0. Empty for a number that names no team.
std::string TeamName(int team);
// A small portrait over its quality frame. Without an adventurer both are clear.
void ShowPortrait(Sprite* frame, Sprite* portrait, const Hero* hero);
// What ShowPortrait shows: the frame and the portrait.
std::pair<std::string, std::string> PortraitPictures(const Hero* hero);
void ShowQualityStars(const std::array<Sprite*, 5>& stars, int quality);
// 0 for the starting class, 1 to 4 for the families from warriors to robbers.
int ClassOption(int classId);
std::string ClassOptionPicture(int option, bool chosen);
