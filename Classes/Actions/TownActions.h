#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/ResearchRules.h"
#include "Classes/Util/Refusal.h"

class Hero;
struct formulaConfig;
struct goldbuyConfig;
struct skillConfig;

// What the mayor does to the town itself: raise its buildings, buy gold, research formulas,
// dress it in a skin, set the fees of its skills. Each action either does all it says, or
// refuses and leaves the town as it was.
namespace TownActions {

// The next level of the building: its gold, refused while a construction runs (this one's is
// finished by SpeedUp), quietly at the top level, and for what Construction::Obstacle names.
Quote QuoteBuild(int building);
// Sets the builders to the next level of the building, paying the quoted gold and the materials.
// Refused for the quote's reason, and quietly when the quote has moved from `shown`. A level that
// takes no time stands at once.
Refusal Build(int building, const Quote& shown);

// Finishing the building's construction now: Construction::QuoteRush.
Quote QuoteSpeedUp(int building);
// Finishes the running construction of the building now, for the quoted diamonds. Refused for the
// quote's reason, and quietly when the quote has moved from `shown`. The rewards of the new level
// are still the caller's.
Refusal SpeedUp(int building, const Quote& shown);
// Finishes the building's construction once its time is up, for nothing. Refused quietly while it
// still runs, and when nothing runs there.
Refusal FinishDue(int building);

// How much more gold the offer gives for its diamonds than the smallest offer's rate, in percent
// (truncated); 0 or less for none.
int GoldBonusPercent(const goldbuyConfig& offer);
// The offer's diamonds, refused with VaultFull when the vault could not hold its gold.
Quote QuoteGold(const goldbuyConfig& offer);
// Sells the offer's gold for the quoted diamonds, and saves. Refused for the quote's reason, and
// quietly when the quote has moved from `shown`.
Refusal BuyGold(const goldbuyConfig& offer, const Quote& shown);

struct Researched {
  Research::Outcome outcome;
  // The new formula joined the tip notices, which did not hold it yet.
  bool noticed = false;
};
// Stakes the points and the price of the level they reach on a formula of `quality`, and tells
// in `result` what came of it. A new formula waits among the tip notices. Refused when the
// points reach no level or no quality, or are more than the town holds, and when the gold is
// short; quietly when the quote has moved from `shown`. Saves.
// The gold of the level the points reach, refused as Research is for the points and the gold.
Quote QuoteResearch(const Research::Points& points);
Refusal Research(const Research::Points& points, int quality, Researched& result,
                 const Quote& shown);

// Its gold, refused as SynthesiseEmblem is.
Quote QuoteEmblem(const formulaConfig& formula);
// Makes one emblem of the formula at once from its materials and gold, and saves. Refused for
// the workshop's level, the materials or the gold, in that order, and quietly when the quote has
// moved from `shown`.
Refusal SynthesiseEmblem(const formulaConfig& formula, const Quote& shown);

// The player has read the news on top of the tip bar, `notice`: it leaves the list, and the town
// is saved. Refused quietly when the news on top is another one, or there is none: it was read
// already, or newer news has come in on top of it.
Refusal ReadNotice(int notice);

// Dresses the town in an owned skin, and saves. Refused quietly for one not owned or already worn.
Refusal UseSkin(int skin);

// The town's level follows its experience. Returns it.
int SettleWorldLevel();

// Moves the town up to its next class, whose conditions must all be met. Refused quietly when
// one is not.
Refusal AdvanceTownClass();

// A reward that ripens over `period` seconds from the time kept in `start`: the fountain's
// diamonds, the houses' rent.
struct TimedReward {
  std::int64_t TownState::*start;
  int (*grant)(DataManager& town);
  int period;
};
// Pays the reward if by the server's clock `now` its period is over, and starts the next one
// from there. `paid` tells the amount. Refused with ClockWrong before that; saves.
Refusal ClaimTimedReward(const TimedReward& reward, std::int64_t now, int& paid);

// Whether a team away on an expedition is called back too. Breaking one off wants the player's
// yes, which the town asks for itself.
enum class Expedition { kAskFirst, kBreakOff };
// The recall fee of the adventurer's team, in gold; refused with RecallLacksGold when the gold is
// short, and quietly for an adventurer who is gone.
Quote QuoteRecall(int heroId);
// Calls the adventurer's team home from a battle or an expedition, paying the quoted fee, and
// saves. Refused quietly when the team is home, the question was only asked, or the quote has
// moved from `shown`, and for the quote's reason.
Refusal RecallTeam(int heroId, Expedition expedition, const Quote& shown);

// Ending an adventurer's wait now: the diamonds for its time left. `buyOff` is Hero::Revive for a
// revival at the church, Hero::Rest for a night at the hotel. Refused with LackDiamonds when they
// are short, quietly for an adventurer who is gone.
Quote QuoteBuyOff(int heroId, bool (Hero::*buyOff)(bool));
// Ends the wait for the quoted diamonds. Refused for the quote's reason, and quietly when the quote
// has moved from `shown`.
Refusal BuyOffWait(int heroId, bool (Hero::*buyOff)(bool), const Quote& shown);

// The church's place among the buildings. It has a record, but no row of the building table.
inline constexpr int kChurch = 0;
// The buildings that the town's class brings: they stand from their first level on, unbuilt.
std::vector<int> BuildingsOfClass(int townClass);
// Raises the buildings of the town's current class to their first level where they stand lower.
void RaiseBuildingsOfClass();

// Sets what an adventurer pays the town to learn the skill's level. Refused quietly below 0.
Refusal SetSkillFee(const skillConfig& row, int fee);

// The seconds the town's timed card has left, a minute's grace counted; none without a card. A
// card past its grace is taken from the save, and has 0 left this once.
std::optional<double> CheckTimedCard();

}  // namespace TownActions
