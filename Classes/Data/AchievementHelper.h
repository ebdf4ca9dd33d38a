#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Config/RewardKind.h"
#include "Classes/Util/Calendar.h"

struct achievementConfig;

// The events that achievements count.
namespace QuestType {
enum : int {
  // Look the type up from the target, which is a material.
  kByTarget = -1,
  kTimedRecruitment = 1,
  kInstantRecruitment = 2,
  kWeaponsMade = 3,
  kArmorMade = 4,
  kJewelryMade = 5,
  kFormulas = 6,
  kSpecialHero = 23,
  kWeaponsSold = 24,
  kArmorSold = 25,
  kJewelrySold = 26,
  // Add the adventurer's quality, 1 to 5.
  kHeroQualityBase = 26,
  kWokenEarly = 32,
  kRevivedAtOnce = 33,
  kMissionsWon = 34,
  kGoldGivenBack = 69,
  kTownHallGold = 70,
  kFountainDiamonds = 71,
  kShares = 72,
  kMissionsLost = 73,
};
}  // namespace QuestType

enum class AchievementState { Unavailable = -1, InProgress = 0, Complete = 1, Claimed = 2 };

// The town's progress on every achievement. A row's position is its id - 1.
class AchievementHelper {
 public:
  static constexpr int kAnyTarget = -1;
  static constexpr const char* kSaveKey = "archievementIds";
  // A claimed row holds this time minus the time of the claim, which is negative.
  static constexpr int kClaimEpoch = Helper::kRewardEpoch;
  // The mark of a claim one second after the epoch, the earliest that reads as claimed.
  static constexpr int kEarliestClaimMark = -1;

  // One tab of the achievement screen.
  struct Listing {
    std::vector<int> positions;
    int claimedCount = 0;
    int rowCount = 0;
    int claimedPoints = 0;
    int totalPoints = 0;
  };

  // What the recount of an old save reads of each adventurer in town.
  struct Adventurer {
    int specialId = -1;  // A row of the special-adventurer table, or -1 for an ordinary one.
    int quality = 0;
  };

  static AchievementHelper& Instance();

  // Adds the value to, or sets it on, every unclaimed row of that type and target.
  void UpdateAchievement(int questType, int target, int value, bool add);

  // Null for an unknown id.
  const achievementConfig* GetAchievementInfo(int id) const;
  // The count reached, or for a claimed row its mark, which outgrows an int in 2086.
  std::int64_t GetAchievementValue(int position) const;
  AchievementState GetAchievementState(const achievementConfig* row) const;

  // Lists the rows in progress or, with achieved, the complete rows and then the claimed ones.
  Listing CheckAchievement(int tab, bool achieved) const;

  // Marks those rows that are complete as claimed, and returns what they pay, in the order in
  // which it is paid and shown; nothing when none of them was complete. Paying it is
  // RewardActions::ClaimAchievements's.
  std::optional<DropList> RewardAchievement(const std::vector<int>& positions);

  void Save(const std::string& key = kSaveKey) const;
  // Call it after the adventurers and the formulas are loaded: old saves are recounted from them.
  void Load(const std::vector<Adventurer>& adventurers, const std::string& key = kSaveKey);
  void Clear(bool deleteSave = false);

 private:
  void Migrate(const std::vector<Adventurer>& adventurers);

  int version_ = 2;
  std::vector<std::int64_t> progress_;
};

namespace Helper {

// The quest type that counts a material, or -1.
int findQuestType(int target);

}  // namespace Helper
