#pragma once

#include <string>

#include "Classes/Data/Quote.h"
#include "Classes/Util/Refusal.h"

class Hero;

// What the mayor can do to one adventurer. Whatever is refused changes nothing.
namespace HeroCare {

inline constexpr int kTopQuality = 5;

// ---- Employing and dismissing

int HireCost(const Hero& hero);
// Its gold, refused for one already employed, one in a team or waiting in the church, and short
// of gold with the cost in the text.
Quote QuoteHire(const Hero& hero);
// Employs it for the quoted gold. Refused for the quote's reason, and quietly when the quote has
// moved from `shown`: the town ran on behind the question.
Refusal Hire(Hero& hero, const Quote& shown);
// Quietly refused for one that is already on its way out.
Refusal Dismiss(Hero& hero);

// ---- Names and marks

int RenameCost();
// Its diamonds; the name is not looked at.
Quote QuoteRename();
// Gives it a nickname for the quoted diamonds. Quietly refused for an empty name, short of
// diamonds (the dialog shows the price in red) and when the quote has moved from `shown`.
Refusal Rename(Hero& hero, const std::string& nickname, const Quote& shown);
// Marks it as one of the mayor's favourites, or takes the mark away.
void ToggleFavourite(Hero& hero);

// ---- Growth

// How far it is into its level. At the top level the bar is full.
struct LevelProgress {
  int earned;
  int needed;
};
LevelProgress ProgressOf(const Hero& hero);

// One step of quality, for reputation and an emblem. Not for one of the top quality.
Refusal Advance(Hero& hero);

// ---- Talents

struct TalentPoints {
  int spent;
  int free;
};
TalentPoints PointsOf(const Hero& hero);
int ResetCost(const Hero& hero);
// Its diamonds, refused with ResetLacksDiamonds when they are short.
Quote QuoteReset(const Hero& hero);
// Forgets every talent learned, and the offer, for the quoted diamonds. Refused for the quote's
// reason, and quietly when the quote has moved from `shown`.
Refusal ResetTalents(Hero& hero, const Quote& shown);
// 0 for a talent that it has not learned.
int TalentLevel(const Hero& hero, int talentId);

// Up to three talents are on offer at a time, and a talent point buys one of them.
int NewOffersCost();
Quote QuoteNewOffer();
// Draws a first offer for nothing, when there is none or one of it has been studied.
void KeepOffer(Hero& hero);
// Draws a new offer for the quoted diamonds. Refused for the quote's reason, and quietly when the
// quote has moved from `shown`.
Refusal DrawNewOffer(Hero& hero, const Quote& shown);
// Learns the offered talent, or raises it one level. Quietly refused for a card that is not on
// offer or is studied already.
Refusal Study(Hero& hero, int card);

// ---- Gifts

// The adventurer's answer to a gift that it wears. The text takes its class and the gold.
struct Thanks {
  int textCode;
  int gold;
};

// What came of a gift: put on and repaid, or put in the bag.
struct GiftAnswer {
  bool worn = false;
  Thanks thanks{};
};
// Gives one piece from the warehouse. One better than what it wears it puts on, and repays with
// gold from its purse; any other it keeps in its bag. Quietly refused when the warehouse has none.
Refusal Give(Hero& hero, int itemId, GiftAnswer& answer);

}  // namespace HeroCare
