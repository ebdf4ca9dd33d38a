#include "Classes/Data/AchievementHelper.h"

#include <algorithm>

#include "Classes/Config/RewardKind.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Drops.h"
#include "Classes/Data/SlotText.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"

namespace {

// The data version that the slot's progress was last recounted for.
constexpr const char* kMigratedKey = "cj";

const std::map<int, const achievementConfig*>& RowsById() {
  static const auto rows = [] {
    std::map<int, const achievementConfig*> byId;
    achievementConfigMgr::Instance().ForEachRow(
        [&byId](const achievementConfig& row) { byId.emplace(row.id, &row); });
    return byId;
  }();
  return rows;
}

// The most diamonds that a row pays when it opens a claim's diamonds.
constexpr int kLargestFirstDiamonds = 100;

// Rewards of one id are shown, and paid, as one. A row of more diamonds than that pays only
// when it joins diamonds already collected by an earlier row of the same claim.
void Collect(const achievementConfig& row, DropList& rewards) {
  const auto same = std::ranges::find(rewards, row.rewardId, &Reward::id);
  if (same != rewards.end()) {
    same->amount += row.rewardAmount;
  } else if (row.rewardId != CurrencyId::Diamonds || row.rewardAmount <= kLargestFirstDiamonds) {
    trueBoxDrop(Reward{row.rewardKind, row.rewardId, row.rewardAmount}, rewards);
  }
}

}  // namespace

int Helper::findQuestType(int target) {
  for (const auto& [questType, rows] : achievementConfigMgr::Instance()) {
    // Its targets are special adventurers, whose ids overlap the materials'.
    if (questType == QuestType::kSpecialHero) continue;
    for (const auto& [id, row] : rows) {
      if (row.target == target) return questType;
    }
  }
  return -1;
}

AchievementHelper& AchievementHelper::Instance() {
  return engine::forever<AchievementHelper>();
}

void AchievementHelper::UpdateAchievement(int questType, int target, int value, bool add) {
  if (questType == QuestType::kByTarget) questType = Helper::findQuestType(target);
  for (const auto& [id, row] : achievementConfigMgr::Instance().Get(questType)) {
    if (target != kAnyTarget && row.target != target) continue;
    if (id < 1 || id > std::ssize(progress_) || progress_[id - 1] < 0) continue;
    // A count that wrapped round would read as claimed.
    const double before = add ? static_cast<double>(progress_[id - 1]) : 0;
    progress_[id - 1] = std::max(ClampToInt(before + value), 0);
  }
}

const achievementConfig* AchievementHelper::GetAchievementInfo(int id) const {
  const auto found = RowsById().find(id);
  return found == RowsById().end() ? nullptr : found->second;
}

std::int64_t AchievementHelper::GetAchievementValue(int position) const {
  return position >= 0 && position < std::ssize(progress_) ? progress_[position] : 0;
}

AchievementState AchievementHelper::GetAchievementState(const achievementConfig* row) const {
  if (!row || row->count < 1) return AchievementState::Unavailable;
  if (const achievementConfig* before = GetAchievementInfo(row->prerequisite)) {
    const std::int64_t reached = GetAchievementValue(before->id - 1);
    if (reached >= 0 && reached < before->count) return AchievementState::Unavailable;
  }
  const std::int64_t reached = GetAchievementValue(row->id - 1);
  if (reached >= row->count) return AchievementState::Complete;
  return reached < 0 ? AchievementState::Claimed : AchievementState::InProgress;
}

AchievementHelper::Listing AchievementHelper::CheckAchievement(int tab, bool achieved) const {
  const auto listed = achieved ? AchievementState::Complete : AchievementState::InProgress;
  Listing listing;
  std::vector<int> claimed;
  achievementConfigMgr::Instance().ForEachRow([&](const achievementConfig& row) {
    if (row.tab != tab) return;
    ++listing.rowCount;
    listing.totalPoints += row.points;
    const AchievementState state = GetAchievementState(&row);
    if (state == listed) listing.positions.push_back(row.id - 1);
    if (state == AchievementState::Claimed) {
      claimed.push_back(row.id - 1);
      ++listing.claimedCount;
      listing.claimedPoints += row.points;
    }
  });
  if (achieved) listing.positions.insert(listing.positions.end(), claimed.begin(), claimed.end());
  return listing;
}

std::optional<DropList> AchievementHelper::RewardAchievement(const std::vector<int>& positions) {
  // The time of the claim is kept in 64 bits: read as an int, a claim after January 2038 was
  // dated on the 19th, and the mark outgrows an int in 2086. Mends a claim with the clock before
  // the epoch doing nothing: it marks the row claimed at the earliest time a mark can tell.
  const std::int64_t mark = std::min<std::int64_t>(
      Helper::SecondsBetween(WallClockTime(), kClaimEpoch), kEarliestClaimMark);

  DropList rewards;
  bool claimed = false;
  for (int position : positions) {
    const achievementConfig* row = GetAchievementInfo(position + 1);
    if (GetAchievementState(row) != AchievementState::Complete) continue;
    progress_[position] = mark;
    Collect(*row, rewards);
    claimed = true;
  }
  if (!claimed) return std::nullopt;
  return rewards;
}

void AchievementHelper::Save(const std::string& key) const {
  Json numbers = Json::Array().Append(version_);
  for (const std::int64_t count : progress_) numbers.Append(count);
  const std::string text = Json::Object().Set(key, std::move(numbers)).Text();
  engine::Log::debug("key:{}", text);
  UserData::SetStringValue(key, text);
}

void AchievementHelper::Load(const std::vector<Adventurer>& adventurers, const std::string& key) {
  const auto isSound = [&key](std::string_view text) {
    return !JsonCheck().Int64s(Json::Parse(text)[key]).empty();
  };
  const std::string text = SlotText::Read(key, isSound).value_or("");
  if (!text.empty()) {
    progress_ = JsonCheck().Int64s(Json::Parse(text)[key]);
    if (progress_.empty()) {
      engine::Log::error("!!!ERROR AchievementHelper::Load");
    } else {
      version_ = ClampToInt(static_cast<double>(progress_.front()));
      progress_.erase(progress_.begin());
    }
  }
  progress_.resize(RowsById().size());

  if (version_ <= UserData::GetIntValue(kMigratedKey, -1)) return;
  UserData::SetIntValue(kMigratedKey, version_);
  Migrate(adventurers);
  Save();
}

// Credits what the town had before the game began to count it.
void AchievementHelper::Migrate(const std::vector<Adventurer>& adventurers) {
  if (version_ != 1 && version_ != 2) return;
  const bool countAll = version_ == 1;
  if (countAll) {
    const int formulas = static_cast<int>(DataManager::Instance().formulas.size());
    UpdateAchievement(QuestType::kFormulas, kAnyTarget, formulas, true);
  }
  for (const Adventurer& hero : adventurers) {
    if (hero.specialId != -1) UpdateAchievement(QuestType::kSpecialHero, hero.specialId, 1, false);
    if (countAll)
      UpdateAchievement(QuestType::kHeroQualityBase + hero.quality, kAnyTarget, 1, true);
  }
}

void AchievementHelper::Clear(bool /*deleteSave*/) {
  progress_.clear();
}
