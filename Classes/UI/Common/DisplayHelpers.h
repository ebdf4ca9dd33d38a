#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

// Write values into nodes in the house formats, so that a number looks the same on every screen.
// A null node is passed over.

// On parchment these three come out as deep green, deep red and ink.
inline constexpr Color kGoodColor{0, 255, 0};
inline constexpr Color kBadColor{255, 0, 0};
inline constexpr Color kPlainColor{255, 255, 255};

// 1005 gives "1,005".
std::string GroupDigits(int number);

void UpdateLable(Label* label, std::string_view text);
void UpdateLable(Label* label, int number);
// The format holds one "%d": "Lv.%d".
void UpdateLable(Label* label, std::string_view format, int number);
// "3/5"
void UpdateLable(Label* label, int have, int of);
void UpdateLableWithColor(Label* label, std::string_view text, Color color);
// "+7" in green, "-4" in red, "0" plain.
void UpdateAttrLable(Label* label, int change);

void UpdateCoin(Label* label, int amount);
// The town's balances.
void UpdateCoin(Label* label);
void UpdateMoney(Label* label);
void UpdateRune(Label* label);
void UpdateFishCoin(Label* label);

// A rule's quote: its gold or its diamonds, green when the town's balances covered it when it
// was made and red when not, which is also the answer.
bool UpdateCoinLable(Label* label, const Quote& price);
bool UpdateDiamondLable(Label* label, const Quote& price);
bool UpdateItemLable(Label* label, int itemId, int needed);

void UpdateHeroCount(Label* label);
// 3661 gives "01:01:01"; a negative time reads as 0.
void UpdateTime(Label* label, int seconds);
void UpdateRecruitTime(Label* label);

// A picture that cannot be loaded leaves the old one.
void UpdateFrame(Sprite* sprite, const std::string& picture);
void UpdateFrame(Button* button, const std::string& normal, const std::string& highlighted = {});
void UpdateBar(Sprite* bar, float fraction);
