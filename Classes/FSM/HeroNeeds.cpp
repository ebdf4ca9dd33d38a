/*
 * Keeps an adventurer's purse, experience and reputation, its timers, and its stays in the hotel
 * and the church. Gains pass through the hero's talent bonus before they are added, and the totals
 * are held at zero or above. Hotel sizes and prices come from a table by hotel level, adjusted by
 * the NPC bonuses, and the gold a guest or a patient pays goes to the town. A rest or a revival is
 * a plain timer, which the player can end early with diamonds through BuyOff.
 */
#include <algorithm>

#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/Countdown.h"
#include "Classes/FSM/Hero.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

using engine::Random;

namespace {

constexpr int kLargestReputationGain = 1000;
// What each level above the town's takes off an adventurer's experience.
constexpr float kExpDamping = 0.2f;

// Read in more than one place; the others are named where they are read.
const Tuning::Constant kSquareSeconds{"World.SquareTime"_tuning};
const Tuning::Constant kFood{"Hotel.FoodLvE"_tuning};

// Talents raise gains, never losses.
std::int64_t Raised(int amount, int percent) {
  // A gain of 50 with a 20 percent bonus becomes 60, while a loss of 50 stays 50.
  if (amount <= 0) return amount;
  return static_cast<std::int64_t>(static_cast<float>(amount) * (percent + 100) / 100);
}

// Turns a percentage bonus into a multiplier: 25 gives 1.25, 0 changes nothing, and a negative
// bonus lowers the value.
float Factor(float percent) {
  return 1 + percent / 100;
}

// A town without a hotel lodges its guests as the humblest one would.
int ByHotelLevel(const Tuning::Constant& series) {
  const int level = std::max(DataManager::Instance().GetBuildingLev(BuildingId::kHotel), 1);
  return static_cast<int>(series.Series(level));
}

int RoomPrice() {
  static const Tuning::Constant kRoomPrices{"Hotel.GoldCostLvE"_tuning};
  return static_cast<int>(ByHotelLevel(kRoomPrices) *
                          Factor(NpcBufferHelper::NpcBuffer(NpcBonus::kLodgingPrice)));
}

void TakeRoom(Hero& hero, int price) {
  DataManager& town = DataManager::Instance();
  // The price must already be known to fit the purse: AddCoin stops the hero at zero, but the town
  // is paid in full.
  hero.AddCoin(-price);
  town.AddCoin(price);
  WriteTownLog(BuildingId::kHotel, LogLine::kTookRoom, hero.LogToken(), price);
  // A hero already on the guest list is not entered again.
  if (std::ranges::count(town.hotelGuests, hero.ID()) == 0) town.hotelGuests.push_back(hero.ID());
  TownView::Instance().ShowCoin(BuildingId::kHotel);
  NpcBufferHelper::CalExp7(Npc::kHotel, price);
}

// Ends a timer for the town's diamonds.
bool BuyOff(Rush wait, float& timer, int questType) {
  DataManager& town = DataManager::Instance();
  // TrySpend answers with a refusal, so true means not paid, and the timer keeps running. The
  // price is taken from the time still left, hence before the timer is cleared.
  if (town.TrySpend(Currency::kDiamonds, Hero::BuyOffPrice(wait, timer))) return false;
  timer = 0.f;
  AchievementHelper::Instance().UpdateAchievement(questType, AchievementHelper::kAnyTarget, 1,
                                                  true);
  return true;
}

}  // namespace

int HotelRooms() {
  static const Tuning::Constant kRooms{"Hotel.RestNumLvE"_tuning};
  return static_cast<int>(ByHotelLevel(kRooms) + NpcBufferHelper::NpcBuffer(NpcBonus::kHotelRooms));
}

// ---- Purse, experience and reputation

std::int64_t Hero::AddCoin(int amount) {
  // A loss larger than the purse empties it and leaves no debt.
  coin = std::max<std::int64_t>(coin + Raised(amount, Bonus(HeroBonus::kGold)), 0);
  return coin;
}

std::int64_t Hero::AddExp(int amount) {
  static const Tuning::Constant kMostExp{"Adventurers.Lv"_tuning};
  const int levelsAhead = level - DataManager::Instance().worldLevel;
  // A hero one level above the town keeps 80 of 100 experience, and one five or more levels above
  // gains nothing. Being below the town brings no extra, since the share stops at 1.
  const float share = std::clamp(1 - kExpDamping * levelsAhead, 0.f, 1.f);
  const auto gain = static_cast<std::int64_t>(Raised(amount, Bonus(HeroBonus::kExp)) * share);
  exp = std::clamp<std::int64_t>(exp + gain, 0, kMostExp.Int());

  if (exp > nextLevelExp) {
    // UpdateLevel comes first, because the attributes and the log line are to show the new level.
    UpdateLevel();
    RefreshAttr();
    WriteTownLog(LogIndex::kTown, LogLine::kLevelUp, LogToken(), level);
  }
  return exp;
}

std::int64_t Hero::AddReputation(int amount) {
  // A larger gain is dropped whole, not cut to the limit: 1000 counts and 1001 gives nothing. The
  // test precedes the talent bonus, so the amount added may exceed 1000.
  if (amount > kLargestReputationGain) amount = 0;
  reputation =
      std::max<std::int64_t>(reputation + Raised(amount, Bonus(HeroBonus::kReputation)), 0);
  return reputation;
}

void Hero::SetDefaultCoin() {
  const float drawn = Random::rules().real(Tuning::Float("Adventurers.GoldBaseMin"_tuning),
                                           Tuning::Float("Adventurers.GoldBaseMax"_tuning));
  // Sets the purse outright; whatever it held is replaced.
  coin = static_cast<int>((Tuning::Float("Adventurers.GoldBaseLv"_tuning) + drawn) *
                          Factor(Bonus(HeroBonus::kStartingPurse)));
}

// ---- Timers

bool Hero::UpdateWaitTime(float dt) {
  return CountDown(waitTime, dt);
}

bool Hero::UpdateChurchTime(float dt) {
  return CountDown(churchTime, dt);
}

bool Hero::UpdateSquareTime(float dt) {
  return CountDown(squareTime, dt);
}

bool Hero::UpdateTmpWaitingTime(float dt) {
  return CountDown(tmpWaitingTime, dt);
}

bool Hero::UpdateEventTime(float dt) {
  // Runs on below zero, so it keeps answering true until ResetEventTime draws a new time.
  eventTime -= dt;
  return eventTime < 0.f;
}

void Hero::ResetSquareTime() {
  squareTime = kSquareSeconds.Float();
}

void Hero::ResetEventTime() {
  // Drawn from the whole length of a stay in the square, so the events of different heroes do not
  // fall together.
  eventTime = Random::rules().real(0, kSquareSeconds.Float());
}

// ---- The hotel

bool Hero::DelFood(int amount) {
  // True means there was too little: taking 5 from 3 leaves 0 and answers true, taking 3 from 3
  // leaves 0 and answers false.
  const bool ranShort = food - amount < 0.f;
  food = ranShort ? 0.f : food - amount;
  return ranShort;
}

int Hero::GetMaxFood() const {
  // The talent scales the hotel's figure and the NPC bonus is then added flat: 40 with 25 percent
  // and a bonus of 5 gives 55.
  const int own = static_cast<int>(ByHotelLevel(kFood) * Factor(Bonus(HeroBonus::kFoodCapacity)));
  return static_cast<int>(own + NpcBufferHelper::NpcBuffer(NpcBonus::kFoodCapacity));
}

bool Hero::IsNeedFood() const {
  return food < GetMaxFood();
}

bool Hero::IsNeedFatigue() const {
  static const Tuning::Constant kFatigueLimit{"Adventurers.FatigueLimit"_tuning};
  // Fatigue runs downwards, full when rested. With a maximum of 100 and a limit of 25 the hero
  // needs rest at 25 or less.
  return fatigue <= DataHelper::FatigueMax() * (kFatigueLimit.Float() / 100);
}

bool Hero::IsNeedEnterHotel() const {
  return IsNeedFood() || IsNeedFatigue();
}

void Hero::ChangeValueOutHotel(bool rested) {
  food = GetMaxFood();
  if (rested) fatigue = DataHelper::FatigueMax();
}

float Hero::AddFoodEvent() {
  NpcBufferHelper::CalExp3(Npc::kHotel, level);
  WriteTownLog(BuildingId::kHotel, LogLine::kAte, LogToken());
  return Random::rules().real(3, 5);
}

float Hero::AddFatigueEvent(int resting, bool quiet) {
  static const Tuning::Constant kRestInRoom{"Hote.RestTime"_tuning};
  static const Tuning::Constant kRestOutside{"Hotel.OutRestTime"_tuning};
  const bool roomFree = resting < HotelRooms();
  const int price = RoomPrice();
  // Settled before TakeRoom lowers the purse, because the resting time below depends on it too.
  // `resting` counts those already in rooms: with 4 rooms and 3 resting the last one can still be
  // had.
  const bool getsRoom = roomFree && coin >= price;
  if (!quiet && getsRoom) {
    TakeRoom(*this, price);
  } else if (!quiet) {
    // A full hotel is named before an empty purse when both apply. A quiet call pays nothing and
    // logs nothing, yet returns the same time.
    const int line = roomFree ? LogLine::kTooPoorForRoom : LogLine::kNoRoomFree;
    WriteTownLog(BuildingId::kHotel, line, LogToken());
  }
  return (getsRoom ? kRestInRoom : kRestOutside).Float() * Factor(Bonus(HeroBonus::kRestTime)) *
         Factor(NpcBufferHelper::NpcBuffer(NpcBonus::kRestTime));
}

void Hero::GiveUpRoom() const {
  std::erase(DataManager::Instance().hotelGuests, ID());
}

bool Hero::Rest(bool) {
  // Without the diamonds nothing else happens: the hero sleeps on and keeps its room.
  if (!BuyOff(Rush::kRest, waitTime, QuestType::kWokenEarly)) return false;
  ChangeValueOutHotel(true);
  GiveUpRoom();
  return true;
}

// ---- The church

int Hero::DeathPenalty() {
  static const Tuning::Constant kDeathPenalty{"Adventurers.DeathGoldE"_tuning};
  const int penalty = static_cast<int>(coin * kDeathPenalty.Float());
  coin = std::max<std::int64_t>(coin - penalty, 0);
  return penalty;
}

float Hero::FullChurchTime() const {
  static const Tuning::Constant kChurchSeconds{"Adventurers.ResurrectionTimeE"_tuning};
  return kChurchSeconds.Series(level) * Factor(Bonus(HeroBonus::kChurchTime));
}

void Hero::EnterChurch() {
  static const Tuning::Constant kLeastChurchFee{"Adventurers.ResurrectionGoldMin"_tuning};
  static const Tuning::Constant kGreatestChurchFee{"Adventurers.ResurrectionGoldMax"_tuning};
  // The penalty comes off first and the fee is a share of what remains. From 1000 coins, a penalty
  // of a quarter leaves 750, and a fee of 20 percent then takes 150 and leaves 600. Only the fee
  // reaches the town.
  const int penalty = DeathPenalty();
  const int percent = Random::rules().range(kLeastChurchFee.Int(), kGreatestChurchFee.Int());
  const auto purse = static_cast<float>(coin);
  // Caps the fee at the purse, should the drawn percentage exceed 100.
  const float fee = std::min(static_cast<float>(coin * percent) / 100, purse);
  churchFee = static_cast<int>(fee);
  coin = static_cast<std::int64_t>(purse - fee);
  DataManager::Instance().AddCoin(churchFee);

  churchTime = FullChurchTime();
  // Health is full from the moment of entry; it is churchTime that holds the hero back.
  attr.hp = attr.maxHp;
  WriteTownLog(LogIndex::kChurch, LogLine::kDied, LogToken(), penalty,
               static_cast<int>(churchTime));
}

int Hero::BuyOffPrice(Rush wait, float timer) {
  // Mends the longest wait a save holds, which reads back just past the int's range and was then
  // priced as no time at all.
  return DataHelper::RushPrice(wait, ClampToInt(timer));
}

bool Hero::Revive(bool) {
  // Only clears the timer. The hero's place stays as it is, and HeroState then reads Free in the
  // church.
  return BuyOff(Rush::kRevival, churchTime, QuestType::kRevivedAtOnce);
}

HeroStatus Hero::HeroState() const {
  // The order is the priority: fighting goes before any place. With `team` null, place and timer
  // decide, and both must agree, so a resting place with its time run out counts as Free.
  if (HasTeam() && team) return HeroStatus::Fighting;
  if (location_ == location_type::HotelResting && waitTime > 0.f) return HeroStatus::Resting;
  if (location_ == location_type::Church && churchTime > 0.f) return HeroStatus::InChurch;
  return HeroStatus::Free;
}
