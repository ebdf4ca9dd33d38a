/*
 * Pays out achievements, sells draws for runes, and hands out the tutorial's veterans and gold.
 * Gains go into the town and its heroes through shared singletons. ClaimAchievements and Summon
 * save by themselves, but AcceptGift does not, so SettleGift has to follow it.
 */
#include "Classes/Actions/RewardActions.h"

#include <span>

#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/Services/GashaponHelper.h"
#include "Classes/Town/TutorialResume.h"
#include "Classes/View/TownView.h"

namespace {

constexpr int kVeteranLevel = 5;
constexpr int kVeteransInTeam = 3;
constexpr int kVeteransInGift = 2;
constexpr int kOfferGold[RewardActions::kGiftOffers] = {0, 5000, 10'000};

}  // namespace

namespace RewardActions {

Refusal ClaimAchievements(const std::vector<int>& positions) {
  std::optional<DropList> rewards = AchievementHelper::Instance().RewardAchievement(positions);
  if (!rewards) return Refusal::Quietly();
  // The entry takes on what newDropFun returns, so ShowLoot gets the outcome of the grant rather
  // than the reward first listed.
  for (Reward& reward : *rewards) reward = Helper::newDropFun(reward);
  DataManager::Instance().Save(true);
  if (!rewards->empty()) TownView::Instance().ShowLoot(*rewards);
  return {};
}

int PrizesOf(Summoning summoning) {
  return summoning == Summoning::kOne ? 1 : 10;
}

int PriceOf(Summoning summoning) {
  return Tuning::Int(summoning == Summoning::kOne ? "World.Cacha1Cost"_tuning
                                                  : "World.Cacha10Cost"_tuning);
}

Quote QuoteSummon(Summoning summoning) {
  return DataManager::Instance().Checked(Quote::Of(Currency::kRunes, PriceOf(summoning)));
}

Refusal Summon(Summoning summoning, const Quote& shown) {
  DataManager& town = DataManager::Instance();
  if (const Refusal why = town.Pay(QuoteSummon(summoning), shown)) return why;
  GashaponHelper::Instance().DoGashaponing(PrizesOf(summoning));
  // Saved after the draw, so that the spent runes and the prizes are stored together.
  town.Save();
  return {};
}

void LendVeteransToFirstTeam() {
  NewTown::InitHero(kVeteransInTeam, kVeteransInTeam, kVeteranLevel, true);
  const std::span<int> slots = DataManager::Instance().TeamSlots(0);
  int filled = 0;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    // Picks by level alone, in the order of Entities, so a hero who was already level 5 can take a
    // slot too.
    if (hero->level < kVeteranLevel) continue;
    hero->SetEmployment(Hero::Employment::kInPlayerTeam);
    slots[filled] = id;
    if (++filled == kVeteransInTeam) return;
  }
}

int GiftGold(int offer) {
  return offer >= 0 && offer < kGiftOffers ? kOfferGold[offer] : 0;
}

Refusal AcceptGift(int offer) {
  // GiftGold gives 0 both for the first offer and for one that does not exist, so the range is
  // tested here; offer 3 would otherwise still bring the veterans.
  if (offer < 0 || offer >= kGiftOffers) return Refusal::Quietly();
  NewTown::InitHero(NewTown::kFillUp, kVeteransInGift, kVeteranLevel, false);
  if (const int gold = GiftGold(offer)) DataManager::Instance().Earn(Currency::kGold, gold);
  return {};
}

void SettleGift() {
  DataManager::Instance().Save(false);
  FinishLesson(TutorialLesson::MissionReward);
}

}  // namespace RewardActions
