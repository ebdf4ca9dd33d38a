#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/Data/Quote.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/Util/Refusal.h"

struct tokenbuyConfig;
struct tokenshopConfig;

// What the mayor does in the store, when sharing, and with the save slots. Each of these refuses
// with the reason and changes nothing, or does the whole of it; the screens only show the outcome.
namespace StoreActions {

// --- The store.

// A pack of gold for diamonds: its diamonds, refused when the vault could not hold the gold, or the
// diamonds do not cover the price.
Quote QuoteGoldPack(const tokenshopConfig& pack);
// Buys it for the quoted diamonds: the gold of the pack, doubled on the first purchase where the
// pack says so. Refused for the quote's reason, and quietly when the quote has moved from `shown`.
// Saves.
Refusal BuyGoldWithDiamonds(const tokenshopConfig& pack, const Quote& shown);

// A pack for fish coins: its coins, refused when they do not cover the price, and quietly when a
// purchase of the same limited pack is still waiting for its answer (the store says so in its own
// words).
Quote QuoteFishCoinPack(const tokenshopConfig& pack);
// Has the server take the quoted fish coins; the pack is granted once it confirms. Refused for the
// quote's reason, and quietly when the quote has moved from `shown`.
Refusal BuyWithFishCoins(const tokenshopConfig& pack, const Quote& shown);

// Adds the pack's diamonds and its extra ones, and saves. Returns how many it added.
int BuyDiamonds(const tokenbuyConfig& pack);

// Sends a gift code to the server, which answers with the gift or the reason for refusing it
// (ServiceEvent::kRedeemed). Refused when the code is not `length` long, quietly while an earlier
// code waits for its answer, and when the server does not know the player.
Refusal RedeemCode(const std::string& code, std::size_t length, bool underWay);

// Sends the real-name form to be checked; the result comes as ServiceEvent::kRealNameResult.
// Refused quietly, with nothing sent, while a row of the form is empty.
Refusal SubmitRealName(const std::string& name, const std::string& idNumber);
// One version of the game has every player pass the real-name check again, once: under it, the
// first call forgets the record of the check.
void RenewRealNameIfDue();

// --- Sharing.

// Pays the diamonds of a share, once for each of the slot's reward keys, counts the share for
// the achievements, and saves. Refused with ShareDone, and nothing paid, when the key says that
// it was paid.
Refusal GetReward(const std::string& key, int diamonds);
// Makes the slot's share rewards on these platforms payable again, once in each version of the
// game: the first call under a new version clears their keys, and later ones change nothing.
void RenewShareRewards(const std::vector<int>& platforms);

// --- The opening story.

// The story has been read to its end: the current slot does not tell it again.
void FinishStory();

// --- The save slots.

// Loads the slot's town and makes it ready to play: a new one is founded under `newName`.
void OpenTown(int slot, const std::optional<std::string>& newName);
// Empties the slot, which is left current.
void DelArchive(int slot);
// Empties every slot, and forgets the login counter so that the next run takes the server's.
void DelAllArchive();
// The towns have changed hands with a transfer: this device keeps neither its saves nor its cloud
// copies of them. Each town is kept first until the player lets it go; refused quietly, with
// nothing deleted, when they could not be kept (the screen says so in its own words).
Refusal HandOverTowns(KeptTowns::Reason reason);
// Mends the current slot's town: every mission is cleared and every adventurer called home.
void RepairTown();
// Puts the slot's cloud copy in its place. Refused when there is no copy, and quietly when the
// copy cannot take the town's place (the cloud bridge has said why, where it knows).
Refusal DownloadTown(int slot);

}  // namespace StoreActions
