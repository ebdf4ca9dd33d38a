#pragma once

#include <vector>

#include "Classes/Data/Quote.h"
#include "Classes/Util/Refusal.h"

// What the mayor collects and wins: achievements, the summoning gate, and the tutorial's gifts.
// Each changes nothing when it refuses.
namespace RewardActions {

// Claims those of the achievements at the positions that are complete, pays them, saves and shows
// the loot. Refuses quietly when none of them was complete.
Refusal ClaimAchievements(const std::vector<int>& positions);

// The two draws the summoning gate offers.
enum class Summoning { kOne, kTen };

int PrizesOf(Summoning summoning);
// In runes, from the tuning table.
int PriceOf(Summoning summoning);
// Its runes, refused quietly when they are short.
Quote QuoteSummon(Summoning summoning);
// Pays the quoted runes, rolls and grants the prizes (GashaponHelper holds them for the screen) and
// saves. Refuses quietly when the runes are short, and when the quote has moved from `shown`: the
// screen then offers the store's runes.
Refusal Summon(Summoning summoning, const Quote& shown);

// The tutorial's first mission: three veterans join the first team, in its first slots.
void LendVeteransToFirstTeam();

// The advisor's three offers of two more veterans, each with more gold than the last.
inline constexpr int kGiftOffers = 3;
int GiftGold(int offer);
// Takes the offer (0 to kGiftOffers - 1): the veterans and its gold. The caller settles the gift.
Refusal AcceptGift(int offer);
// Saves the town, then marks the gift as settled, so that the mark is never stored without it.
void SettleGift();

}  // namespace RewardActions
