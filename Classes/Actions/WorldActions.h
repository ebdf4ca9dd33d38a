#pragma once

#include <array>
#include <span>

#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/Util/Refusal.h"

// What the mayor does with the teams and on the world map: draw the missions on offer again, send
// a team out, buy an adventurer free of a battle, a rest or the church, and make up a team. Each
// action that refuses has changed nothing.
namespace WorldActions {

// ---- The mission board

// Drawing the missions on offer again now: MissonRefreshPrice() diamonds, which fall with the
// countdown. Refused with LackDiamonds when they are short.
Quote QuoteRefreshMissions();
// Draws the missions on offer again before the countdown ends, for the quoted diamonds. Refused for
// the quote's reason, and quietly when the quote has moved from `shown`.
Refusal RefreshMissions(const Quote& shown);
// One second passes for the missions on offer. When the countdown runs out they are drawn again
// for nothing, the countdown starts anew and the town is saved; returns whether they were.
bool TickMissionClock();

// ---- Sending a team out
//
// A destination is a mission id, a dungeon's region, or the expedition code
// -(10 x expedition id + choice), where the choice of 1 to 3 is how long it lasts.

// An expedition code whose choice costs other than 1; anything else is sent as a mission.
bool IsExpedition(int destination);
// What the expedition's choice costs; 1 for a destination that is not one.
int ExpeditionCost(int destination);
// When an expedition sent now would end on the wall clock; 0 for a destination that is not one.
std::int64_t ExpeditionEnd(int destination);
// The gold it takes to send the team there.
int DispatchFee(int team, int destination);
// The same as a quote, refused as SendTeam is for the team and the gold.
Quote QuoteDispatch(int team, int destination);
// Nobody in the team is out, resting or in the church. True for an empty team.
bool IsEveryoneFree(int team);
// Pays the quoted fee and sends the team. A mission whose region has no map is refused with
// TextCode::MapMissing and the region; an expedition that the best of the team has not the level
// for with TextCode::ExpeditionLevelTooLow and that level; then for the quote's reason, and
// quietly when the quote has moved from `shown`.
Refusal SendTeam(int team, int destination, const Quote& shown);
// Brings home, for nothing, the team of an expedition whose rewards have been settled, and saves.
void BringHomeFromExpedition(int leaderId);

// ---- An adventurer who is busy

// What it takes to get a busy adventurer back: the team's recall in gold, or an early end to a
// rest or a church stay in diamonds.
struct ReleaseTerms {
  Currency currency;
  int price;
  // Said when the town cannot pay.
  int lackText;
};
// For one who is not free.
ReleaseTerms TermsOf(const Hero& hero);
// The terms' price, refused with the terms' text when the town cannot pay it now.
Quote QuoteRelease(const Hero& hero);
// Recalls, wakes or revives the adventurer, as `asked` says, for the quoted price. The town runs on
// behind the question, so it is refused quietly if the adventurer is no longer so, the balance has
// fallen short, or the quote has moved from `shown`.
Refusal Release(int heroId, HeroStatus asked, const Quote& shown);

// ---- Making up a team
//
// The team editor works on a draft of a team's nine places, three lines of three from the front
// to the back, which SaveTeam writes over the team.

inline constexpr int kLines = 3;
inline constexpr int kLineSize = 3;
inline constexpr int kMostMembers = DataManager::kMostMembers;
inline constexpr int kEmptyPlace = -1;
using Draft = std::array<int, DataManager::kTeamSize>;

// The line of the draft the adventurer stands in, or -1.
int LineOf(const Draft& draft, int heroId);
int MemberCount(const Draft& draft);
// Whether the draft holds as many adventurers as a team may.
bool IsMaxHero(const Draft& draft);
// Whether the line has an empty place. False for a number that names no line.
bool HasRoom(const Draft& draft, int line);

// What the editor's one button does for an adventurer, given the line chosen.
enum class TeamMove { Join, Leave, Move, Recall, Wake, Revive };
struct TeamChoice {
  TeamMove move;
  // A refused choice changes nothing but keeps the team as it stands.
  bool refused = false;
};
// For nobody (null) it is a join.
TeamChoice ChoiceFor(int team, const Draft& draft, int line, const Hero* hero);

// Puts the adventurer into the first empty place of the line, out of any team it was linked with.
Refusal JoinLine(Draft& draft, int line, int heroId);
// Takes the adventurer out of the draft, and out of any team it was linked with.
Refusal LeaveDraft(Draft& draft, int heroId);
// Makes a join, a leave or a move; the others, and a move to a full line, are refused quietly.
Refusal MakeMove(Draft& draft, int line, int heroId, TeamMove move);
// Writes the draft over the team, and saves the town.
Refusal SaveTeam(int team, const Draft& draft);

// Marks the adventurer as a favourite, or takes the mark off.
Refusal ToggleFavourite(int heroId);

}  // namespace WorldActions
