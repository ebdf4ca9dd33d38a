/*
 * Exercises material orders, summonings, achievements, tutorial veterans and gifts through the
 * calls that the game's actions use. The pattern is to prepare the town's data, act, and compare
 * balances and registry, while a refused action is checked by taking a snapshot before it and
 * expecting an equal one after. Some tests reload the town without saving it themselves, which
 * proves that the action did the saving.
 */
#include <limits>

#include "Classes/Actions/RewardActions.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/FSM/Hero.h"
#include "Classes/Services/GashaponHelper.h"
#include "Classes/Town/TutorialResume.h"
#include "tests/rules/TownFixture.h"

namespace {

using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Ne;
using ::testing::SizeIs;
using Summoning = RewardActions::Summoning;

constexpr int kCopper = 201;

class RewardActionsTest : public TownFixture {
 protected:
  // Gives copper an entry with an empty order, the state of a material that may be ordered but is
  // not on order.
  RewardActionsTest() { data.materialOrders = {{kCopper, {}}}; }

  // What an action must leave alone when it refuses.
  auto Town() const {
    // std::tuple copies the values here, so a snapshot does not follow later changes to the town.
    return std::tuple(data.gold, data.runes, data.diamonds, data.worldBag, data.materialOrders,
                      data.orderHeat, registry.GetCount(), data.gashaponGuaranteeCounter);
  }
};

TEST_F(RewardActionsTest, AnOrderIsPaidInAdvanceAndWhatIsUndeliveredComesBack) {
  data.gold = 1000;
  // Ten at 45 gold each cost 450, which leaves 550 of the 1000.
  EXPECT_FALSE(Orders::Publish(kCopper, 10, Orders::QuoteOrder(kCopper, 10)));
  EXPECT_EQ(data.gold, 550);
  EXPECT_EQ(data.materialOrders[kCopper], (MaterialOrder{10, 10}));
  EXPECT_EQ(Orders::OrderedGold(kCopper), 450) << "the open order's row shows what was paid";
  EXPECT_EQ(Orders::OrderedGold(kCopper + 1), 0);
  const int heat = data.orderHeat[kCopper];
  EXPECT_GT(heat, 0);

  // Stands for four of the ten having been delivered. Cancelling pays back the other six, 6 * 45 =
  // 270, and the gold ends at 820.
  data.materialOrders[kCopper].remaining = 6;
  EXPECT_FALSE(Orders::Cancel(kCopper, 45));
  EXPECT_EQ(data.gold, 550 + 6 * 45);
  // The order is emptied but its entry remains, so copper can be ordered again.
  EXPECT_EQ(data.materialOrders[kCopper], MaterialOrder{});
  EXPECT_LT(data.orderHeat[kCopper], heat);

  // With no entry at all there is nothing to cancel, unlike an entry whose order is empty.
  data.materialOrders.clear();
  const auto before = Town();
  EXPECT_EQ(Orders::Cancel(kCopper, 45), Refusal::Quietly());
  EXPECT_EQ(Town(), before);
}

// An order never holds more undelivered than it ordered, nor fewer than none.
TEST_F(RewardActionsTest, ADamagedOrderGivesBackNoMoreThanWasOrderedAndLeavesNoRoomBeyondTheCap) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Read while the order is empty, so it is the full cap that the rooms below are counted from.
  const int cap = Orders::RoomFor(kCopper);
  const struct {
    MaterialOrder stored;
    int room;
    int refund;
  } cases[] = {
      {{6, 10}, cap - 6, 6 * 45}, {{kMost, 10}, 0, 10 * 45}, {{-5, 10}, cap, 0},
      {{kLeast, 10}, cap, 0},     {{5, -3}, cap - 5, 0},     {{kMost, kMost}, 0, kMost},
  };
  // A row's first number is what remains and its second what was ordered. The refund counts what
  // remains, held between 0 and the number ordered, so 10 ordered give back 450 at most. The room
  // is the cap less what remains, never under 0 nor over the cap. In the last row the refund
  // itself would overflow and stops at the largest int.
  for (const auto& [stored, room, refund] : cases) {
    data.gold = 0;
    data.materialOrders[kCopper] = stored;
    EXPECT_EQ(Orders::RoomFor(kCopper), room) << stored.remaining << " of " << stored.ordered;
    EXPECT_FALSE(Orders::Cancel(kCopper, 45));
    EXPECT_EQ(data.gold, refund) << stored.remaining << " of " << stored.ordered;
  }
}

TEST_F(RewardActionsTest, ARefusedOrderSaysWhyAndTakesNothing) {
  // Ten cost 450, so 449 gold is one short. For the last row, 95,443,718 * 45 is 4,294,967,310,
  // which is 14 more than 2^32; a price worked out in 32 bits would look affordable with 1000
  // gold.
  const struct {
    int count;
    int gold;
    Refusal why;
  } cases[] = {
      {0, 1000, Refusal::Because(TextCode::OrderCountEmpty)},
      {-3, 1000, Refusal::Because(TextCode::OrderCountEmpty)},
      {10, 449, Refusal::Because(TextCode::LackGold)},
      // A count whose price overflows the int, to 14 gold.
      {95'443'718, 1000, Refusal::Because(TextCode::LackGold)},
  };
  for (const auto& [count, gold, why] : cases) {
    data.gold = gold;
    const auto before = Town();
    EXPECT_EQ(Orders::Publish(kCopper, count, Orders::QuoteOrder(kCopper, count)), why)
        << count << " for " << gold;
    EXPECT_EQ(Town(), before) << count << " for " << gold;
  }
}

TEST_F(RewardActionsTest, ASummoningTakesItsRunesGrantsItsPrizesAndIsSaved) {
  GashaponHelper& gate = GashaponHelper::Instance();
  // One rune more than the price, so that exactly 1 is left if the charge is right.
  data.runes = RewardActions::PriceOf(Summoning::kTen) + 1;
  EXPECT_FALSE(RewardActions::Summon(Summoning::kTen, RewardActions::QuoteSummon(Summoning::kTen)));
  EXPECT_EQ(data.runes, 1);
  std::vector<Reward> prizes;
  for (int i = 0; i < RewardActions::PrizesOf(Summoning::kTen); ++i)
    prizes.push_back(gate.GetItem(i));
  EXPECT_THAT(prizes, Each(Ne(Reward{})));
  Reload();
  EXPECT_EQ(data.runes, 1);

  // One rune short of the price, the nearest case that must be refused.
  data.runes = RewardActions::PriceOf(Summoning::kOne) - 1;
  const auto before = Town();
  EXPECT_EQ(RewardActions::Summon(Summoning::kOne, RewardActions::QuoteSummon(Summoning::kOne)),
            Refusal::Quietly());
  EXPECT_EQ(Town(), before);
  // The prizes on show are still those of the last summoning.
  EXPECT_EQ(gate.GetItem(9), prizes.back());
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RewardActionsTest, OnlyCompleteAchievementsAreClaimed) {
  AchievementHelper& tracker = AchievementHelper::Instance();
  const int first =
      achievementConfigMgr::Instance().Get(QuestType::kTimedRecruitment).begin()->first;
  // Positions count from 0 and achievement ids from 1, hence the id less one.
  const std::vector<int> positions{first - 1};
  const auto before = Town();
  EXPECT_EQ(RewardActions::ClaimAchievements(positions), Refusal::Quietly());
  EXPECT_EQ(Town(), before);

  tracker.UpdateAchievement(QuestType::kTimedRecruitment, AchievementHelper::kAnyTarget, 1, true);
  EXPECT_FALSE(RewardActions::ClaimAchievements(positions));
  EXPECT_EQ(tracker.GetAchievementState(tracker.GetAchievementInfo(first)),
            AchievementState::Claimed);
  // A second claim of the same achievement is refused, so the prize cannot be taken twice.
  EXPECT_EQ(RewardActions::ClaimAchievements(positions), Refusal::Quietly());
}

TEST_F(RewardActionsTest, TheTutorialLendsThreeVeteransToTheFirstTeam) {
  const int before = registry.GetCount();
  RewardActions::LendVeteransToFirstTeam();
  EXPECT_EQ(registry.GetCount(), before + 3);
  const std::span<int> slots = data.TeamSlots(0);
  for (int slot = 0; slot < 3; ++slot) {
    const Hero* veteran = registry.GetEntityFromID(slots[slot]);
    // ASSERT stops the test before the null pointer would be read on the next line.
    ASSERT_NE(veteran, nullptr) << slot;
    EXPECT_EQ(veteran->level, 5);
    EXPECT_EQ(veteran->hireTimer, Hero::kInPlayerTeam);
  }
}

TEST_F(RewardActionsTest, EachGiftOfferBringsVeteransAndMoreGoldThanTheLast) {
  // The veterans fill the town up to its first population, so only the first gift brings them.
  const int founders = registry.GetCount();
  const std::pair<int, int> goldByOffer[] = {{0, 0}, {1, 5000}, {2, 10'000}};
  for (const auto& [offer, gold] : goldByOffer) {
    const int gold0 = data.gold;
    EXPECT_FALSE(RewardActions::AcceptGift(offer)) << offer;
    EXPECT_EQ(data.gold - gold0, gold) << offer;
  }
  EXPECT_GT(registry.GetCount(), founders);
  // The nearest values on either side of the valid offers, which run from 0 to kGiftOffers - 1.
  for (int offer : {-1, RewardActions::kGiftOffers}) {
    const auto before = Town();
    EXPECT_EQ(RewardActions::AcceptGift(offer), Refusal::Quietly()) << offer;
    EXPECT_EQ(Town(), before) << offer;
  }

  // Settling keeps the gift and the mark of it together.
  const int gold = data.gold;
  const int heroes = registry.GetCount();
  EXPECT_TRUE(IsLessonDue(TutorialLesson::MissionReward));
  RewardActions::SettleGift();
  // Gold, heroes and the finished lesson must all come back from storage; if only some of them
  // were saved, the gift could be lost or given again.
  Reload();
  EXPECT_EQ(std::pair(data.gold, registry.GetCount()), std::pair(gold, heroes));
  EXPECT_FALSE(IsLessonDue(TutorialLesson::MissionReward));
}

}  // namespace
