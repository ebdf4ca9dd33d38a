/*
 * Prices and carries out what the player does to the town: building, buying gold, research,
 * emblems, recalls, waits and timed rewards. A priced action comes with a quote function that
 * works out the cost and any refusal; the action quotes afresh and compares the result with the
 * quote the player was shown before changing anything. Pay also takes the money, while Confirm
 * leaves the charge to the function called next, so swapping one for the other would charge twice
 * or not at all. The state is shared through the DataManager singleton, and not every function
 * here calls Save itself.
 */
#include "Classes/Actions/TownActions.h"

#include <algorithm>
#include <cmath>

#include "Classes/Actions/Construction.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/Skins.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/FSM/TeamWages.h"
#include "Classes/Services/TownClassHelper.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"

namespace TownActions {

Quote QuoteBuild(int building) {
  const buildingConfig* next = Construction::NextLevel(building);
  Quote quote = next ? Quote::Of(Currency::kGold, next->gold) : Quote();
  if (int busyWith = 0; DataManager::Instance().GetCurBuilding(busyWith)) {
    quote.Refuse(Refusal::Because(TextCode::BuilderBusy));
  }
  // Must come before the last line, which dereferences next.
  if (!next) return quote.Refuse(Refusal::Quietly());
  return DataManager::Instance().Checked(quote.Refuse(Construction::QuoteLevel(*next).Why()));
}

Refusal Build(int building, const Quote& shown) {
  if (const Refusal why = Confirm(QuoteBuild(building), shown)) return why;
  // NextLevel cannot be null here, because QuoteBuild refuses when there is none and Confirm
  // passes that refusal on.
  return Construction::Start(*Construction::NextLevel(building), shown);
}

Quote QuoteSpeedUp(int building) {
  return Construction::QuoteRush(building);
}

Refusal SpeedUp(int building, const Quote& shown) {
  if (const Refusal why = DataManager::Instance().Pay(QuoteSpeedUp(building), shown)) return why;
  Construction::Finish(building);
  return {};
}

Refusal FinishDue(int building) {
  // The empty quote stands for a price of nothing. While the rush still costs diamonds the fresh
  // quote differs from it, so Pay refuses and Finish is not reached.
  return SpeedUp(building, Quote());
}

int GoldBonusPercent(const goldbuyConfig& offer) {
  const goldbuyConfig& smallest = goldbuyConfigMgr::Instance().Get(1);
  // What the offer's diamonds would buy at the rate of row 1, multiplied before dividing to lose
  // less to truncation. With row 1 at 100 gold for 10 diamonds, an offer of 1300 gold for 100
  // compares with 1000 and gives 30 percent. Row 1's price and the result must not be zero.
  const int plainGold = smallest.gold * offer.price / smallest.price;
  return (offer.gold - plainGold) * 100 / plainGold;
}

Quote QuoteGold(const goldbuyConfig& offer) {
  DataManager& town = DataManager::Instance();
  // Mends gold paid for and then cut by the vault's cap: like the store's gold packs, an offer the
  // vault cannot hold is refused.
  return town.Checked(
      Quote::Of(Currency::kDiamonds, offer.price).Refuse(town.CheckVaultRoom(offer.gold)));
}

Refusal BuyGold(const goldbuyConfig& offer, const Quote& shown) {
  DataManager& town = DataManager::Instance();
  if (const Refusal why = DataManager::Instance().Pay(QuoteGold(offer), shown)) return why;
  // The quote has already checked the vault's room for this amount, so the gold is added only
  // after that check and the payment have passed.
  town.Earn(Currency::kGold, offer.gold);
  town.Save();
  return {};
}

Quote QuoteResearch(const Research::Points& points) {
  DataManager& town = DataManager::Instance();
  const workshopConfig* level = Research::LevelOf(points);
  bool held = true;
  for (int grade = 0; grade < Research::kGrades; ++grade) {
    // The lower bound matters as much as the upper one: a negative count would pass a plain
    // comparison with the stock.
    held = held && points[grade] >= 0 && points[grade] <= town.researchPoints[grade];
  }
  Quote quote = level ? Quote::Of(Currency::kGold, Research::Price(*level)) : Quote();
  if (!level || !held) quote.Refuse(Refusal::Because(TextCode::AddResearchPoints));
  // The workshop has a text of its own for the gold.
  if (town.CheckSpend(quote)) quote.Refuse(Refusal::Because(TextCode::ResearchLacksGold));
  return town.Checked(quote);
}

Refusal Research(const Research::Points& points, int quality, Researched& result,
                 const Quote& shown) {
  DataManager& town = DataManager::Instance();
  if (quality < 1) return Refusal::Because(TextCode::AddResearchPoints);
  // Run takes the quoted gold itself.
  if (const Refusal why = Confirm(QuoteResearch(points), shown)) return why;
  result.outcome = Research::Run(*Research::LevelOf(points), points, quality);
  // Reset because the caller may pass in a result used before. A refusal above leaves the whole
  // result untouched.
  result.noticed = false;
  const int id = result.outcome.formulaId;
  if (result.outcome.isNew && std::ranges::count(town.tipNotices, id) == 0) {
    // The back of the list is the top of the tip bar, the one place ReadNotice takes from.
    town.tipNotices.push_back(id);
    result.noticed = true;
  }
  town.Save();
  return {};
}

Quote QuoteEmblem(const formulaConfig& formula) {
  Quote quote = Quote::Of(Currency::kGold, formula.coin);
  // SynthesisRefusal gives 0 when nothing stands in the way, otherwise the text code to show.
  if (const int refusal = SynthesisRefusal(formula)) quote.Refuse(Refusal::Because(refusal));
  return DataManager::Instance().Checked(quote);
}

Refusal SynthesiseEmblem(const formulaConfig& formula, const Quote& shown) {
  // Synthesise takes the quoted gold itself.
  if (const Refusal why = Confirm(QuoteEmblem(formula), shown)) return why;
  Synthesise(formula);
  DataManager::Instance().Save();
  return {};
}

Refusal ReadNotice(int notice) {
  DataManager& town = DataManager::Instance();
  // With notices 4 and 7 only 7 can be read. A second tap on 7 finds 4 at the back and is refused,
  // so it cannot remove an unread notice.
  if (town.tipNotices.empty() || town.tipNotices.back() != notice) return Refusal::Quietly();
  town.tipNotices.pop_back();
  town.Save(true);
  return {};
}

Refusal UseSkin(int skin) {
  if (!Skins::IsOwned(skin) || Skins::IsInUse(skin)) return Refusal::Quietly();
  DataManager& town = DataManager::Instance();
  town.currentSkin = skin;
  town.Save();
  return {};
}

int SettleWorldLevel() {
  DataManager& town = DataManager::Instance();
  town.worldLevel = DataHelper::WorldLevelByExp(static_cast<float>(town.GetWorldExp()));
  return town.worldLevel;
}

Refusal AdvanceTownClass() {
  DataManager& town = DataManager::Instance();
  TownClassHelper::Conditions conditions;
  if (!TownClassHelper::CheckTownUpdate(town.GetNexTownClassLevel(), conditions)) {
    return Refusal::Quietly();
  }
  town.FinishownClassUpdate();
  return {};
}

Refusal ClaimTimedReward(const TimedReward& reward, std::int64_t now, int& paid) {
  DataManager& town = DataManager::Instance();
  // A reference into the town's state, so the assignment below restarts the period there.
  std::int64_t& start = town.*reward.start;
  if (Helper::SecondsBetween(start, now) < reward.period) {
    return Refusal::Because(TextCode::ClockWrong);
  }
  paid = reward.grant(town);
  // Counts from the claim, not from the end of the period: time waited beyond the period earns
  // nothing extra. Set before Save so that the payment and the new start are stored together.
  start = now;
  town.Save();
  return {};
}

Quote QuoteRecall(int heroId) {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return Quote::Refused(Refusal::Quietly());
  return DataManager::Instance().Checked(
      Quote::Of(Currency::kGold, Helper::CalTeamNeedCoin(hero->leaderId)),
      Refusal::Because(TextCode::RecallLacksGold));
}

Refusal RecallTeam(int heroId, Expedition expedition, const Quote& shown) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return Refusal::Quietly();
  const bool breakOff = expedition == Expedition::kBreakOff;
  // Asking about an expedition costs nothing, and a team at home has nothing to pay for.
  if ((!breakOff && hero->IsOnExpedition()) || !IsTeamOut(*hero)) {
    // Called for its side effect, such as putting the question; the quiet refusal tells the caller
    // that no paid recall took place.
    Recall(*hero, breakOff, false);
    return Refusal::Quietly();
  }
  if (const Refusal why = Confirm(QuoteRecall(heroId), shown)) return why;
  // The team pays the same fee itself.
  if (!Recall(*hero, breakOff, false)) return Refusal::Quietly();
  DataManager::Instance().Save();
  return {};
}

Quote QuoteBuyOff(int heroId, bool (Hero::*buyOff)(bool)) {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return Quote::Refused(Refusal::Quietly());
  // The member pointer picks both the timer and the tariff; anything other than Revive is priced
  // as a rest.
  const bool revival = buyOff == &Hero::Revive;
  const float left = revival ? hero->churchTime : hero->waitTime;
  return DataManager::Instance().Checked(Quote::Of(
      Currency::kDiamonds, Hero::BuyOffPrice(revival ? Rush::kRevival : Rush::kRest, left)));
}

Refusal BuyOffWait(int heroId, bool (Hero::*buyOff)(bool), const Quote& shown) {
  if (const Refusal why = Confirm(QuoteBuyOff(heroId, buyOff), shown)) return why;
  // The adventurer pays the same price itself.
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  // The hero was found when the quote was confirmed, so the pointer is not null here.
  if (!(hero->*buyOff)(false)) return Refusal::Because(TextCode::LackDiamonds);
  return {};
}

std::vector<int> BuildingsOfClass(int townClass) {
  using namespace BuildingId;
  if (townClass < 2) return {kChurch, kTownHall, kAssociation, kPlaza, kHotel};
  // The lists do not add up: class 2 and above gets these four alone, without the five of the
  // first class.
  return {kHallOfHonour, kMagicAssociation, kAbbey, kSkillUnion};
}

void RaiseBuildingsOfClass() {
  DataManager& town = DataManager::Instance();
  for (const int building : BuildingsOfClass(town.GetCurTownClassLevel())) {
    int& level = town.buildings[building].level;
    // Raises 0 to 1 but leaves a level of 3 alone, so repeated calls do no harm.
    level = std::max(level, 1);
  }
}

Refusal SetSkillFee(const skillConfig& row, int fee) {
  // With a table fee of 50, a fee of 80 is stored as 30 and a fee of 0 as -50, so a negative entry
  // is valid.
  if (fee < 0) return Refusal::Quietly();
  // Kept as the change from the table's fee, which a new table may move.
  DataManager::Instance().skillPrices[row.id + row.level] = fee - row.learnCoin;
  return {};
}

std::optional<double> CheckTimedCard() {
  // The card still shows for a minute after its end.
  constexpr double kGraceSeconds = 60;
  const std::int64_t until = UserData::GetTimeValue(SlotKey::kTimedCard, SlotKey::kAbsent);
  if (until == SlotKey::kAbsent) return std::nullopt;
  // Truncation goes towards zero, so the card is removed only once a full second past the grace.
  // With an end at 1000, a time of 1060.5 still counts as 0 left and keeps the record; 1061 gives
  // -1 and deletes it.
  const double left = std::trunc(static_cast<double>(until) - engine::Clock::now() + kGraceSeconds);
  if (left >= 0) return left;
  UserData::deleteValueForKey(SlotKey::kTimedCard);
  // Differs from nullopt so the caller can notice the expiry; with the record gone, the next call
  // reports no card.
  return 0.0;
}

}  // namespace TownActions
