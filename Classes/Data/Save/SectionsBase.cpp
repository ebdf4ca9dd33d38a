/*
 * Saves and loads the town's base record: its balances, timers, name, class, runes and skins.
 * WriteBase first puts the town's values in order, hashes the text made so far into a check value
 * and then adds the remaining members. ReadBase fills a draft through ReadRecord and its helpers,
 * and FinishBase goes on with the real town once the draft has been taken over. BaseCheckValue
 * serves both WriteBase and IsBaseRecordAltered, so the order of the members is part of the
 * format.
 */
#include <xxhash.h>

#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/SaveCheck.h"
#include "Classes/Util/UserData.h"

namespace {

constexpr std::uint32_t kCheckSeed = 0x4272616b;
constexpr int kMaxResearchPoints = 99999;
constexpr int kSkinBits = 8;
constexpr int kRunesPerGashaponHero = 10;

// Runs before writing and again after reading, so that a balance out of range is neither stored
// nor loaded: -5 gold becomes 0 and 120000 research points become 99999.
void ClampBalances(TownState& town) {
  for (int* balance : {&town.worldExp, &town.gold, &town.diamonds}) {
    *balance = std::max(0, *balance);
  }
  for (int& points : town.researchPoints) points = std::clamp(points, 0, kMaxResearchPoints);
}

// In every language: in the one in use only, a drawn name stored in another was never found.
void LookUpTownName(TownState& town) {
  // An id of -1 means that none is known yet. A name that has an id is not looked up again.
  if (town.townNameId == -1) town.townNameId = Helper::FindNameIdInAnyLanguage(town.townName);
}

// Changes the town as it writes: it clamps the balances, may fill in the name's id and stamps the
// times. It also reads the clock, so kBase must not be marked readsOnly.
Json WriteBase(TownState& town) {
  using namespace BaseKey;
  ClampBalances(town);
  LookUpTownName(town);
  town.saveTime = WallClockTime();
  // Has to follow the line above, since the first save takes its time from saveTime. 0 means that
  // the town has not been saved yet.
  if (town.firstSaveTime == 0) town.firstSaveTime = town.saveTime;

  Json record;
  // kTownClass stays last in this chain, because BaseCheckValue hashes the text up to that key. A
  // member moved across it would enter or leave the hashed part.
  record.Set(kWorldExp, town.worldExp)
      .Set(kGold, town.gold)
      .Set(kDiamonds, town.diamonds)
      .Set(kGreenPoints, town.researchPoints[0])
      .Set(kBluePoints, town.researchPoints[1])
      .Set(kPurplePoints, town.researchPoints[2])
      .Set(kNextRecruitTime, town.nextRecruitTime)
      .Set(kPlazaRewardTime, town.plazaRewardTime)
      .Set(kTownRewardTime, town.townRewardTime)
      .Set(kMissionCountdown, town.missionCountdown)
      .Set(kTownName, town.townName)
      .Set(kSaveTime, town.saveTime)
      .Set(kFirstSaveTime, town.firstSaveTime)
      .Set(kTownNameId, town.townNameId)
      .Set(kHeroCards, town.heroCards)
      .Set(kTownClass, town.townClassCounter);
  // Wrapped just as in the finished section, so that the hashed text starts with the same
  // characters as the stored one. Without the wrapper the value would not match what
  // IsBaseRecordAltered works out.
  if (const auto checkValue = BaseCheckValue(save::Wrap(kRecord, record).Text())) {
    record.Set(kCheckValue, *checkValue);
  }
  // Added after the class and after the hash was taken, so these members have no part in the check
  // value.
  record.Set(kRunes, town.runes)
      .Set(kRuneGrant, town.runeGrantMarker)
      .Set(kGashaponDraws, town.gashaponGuaranteeCounter)
      .Set(kCurrentSkin, town.currentSkin)
      .Set(kOwnedSkins, town.ownedSkins);
  return save::Wrap(kRecord, std::move(record));
}

void ReadTimers(const Json& record, JsonCheck& check, TownState& town) {
  using namespace BaseKey;
  // The period is also the upper limit of the countdown: with a period of 600, a stored 900
  // becomes 600 and a stored -5 becomes 0.
  const int missionPeriod = Tuning::Int("Misson.Time"_tuning);
  town.nextRecruitTime = check.Time(record[kNextRecruitTime]);
  town.plazaRewardTime = check.Time(record[kPlazaRewardTime], 0);
  town.townRewardTime = check.Time(record[kTownRewardTime], 0);
  // Mends a countdown stored below 0: the board's tick took -2147483648 round to 68 years.
  town.missionCountdown =
      std::clamp(check.Int(record[kMissionCountdown], missionPeriod), 0, missionPeriod);
  town.saveTime = check.Time(record[kSaveTime], WallClockTime());
  town.firstSaveTime = check.Time(record[kFirstSaveTime], town.firstSaveTime);
}

// A name from the table follows the language; a typed one stays as it is.
void ReadTownName(const Json& record, JsonCheck& check, TownState& town) {
  town.townName = check.String(record[BaseKey::kTownName], town.townName);
  // Read before the lookup below, which acts only on -1. Without the member the draft keeps the id
  // it has.
  if (record.Has(BaseKey::kTownNameId)) town.townNameId = check.Int(record[BaseKey::kTownNameId]);
  // A drawn name stored without its id was shown as stored, in the language it was drawn in.
  LookUpTownName(town);
  // With a known id the stored text is replaced by the table's name. Only a name that no table
  // holds keeps its own text.
  if (town.townNameId != -1) town.townName = Helper::FindNameStr(town.townNameId);
}

void ReadSkins(const Json& record, JsonCheck& check, TownState& town) {
  town.currentSkin = check.Int(record[BaseKey::kCurrentSkin], town.currentSkin);
  // The skin has to lie between 0 and 7 before it is used as a shift further down. 8 or -1 falls
  // back to skin 0.
  if (town.currentSkin < 0 || town.currentSkin >= kSkinBits) town.currentSkin = 0;
  // Without this member the draft keeps its owned skins, and the current skin is not compared with
  // them.
  if (!record.Has(BaseKey::kOwnedSkins)) return;
  town.ownedSkins = check.Int(record[BaseKey::kOwnedSkins]);
  // One bit for each skin: with 5, which is skins 0 and 2, a current skin of 2 stays since 5 & 4
  // is 4, while skin 1 falls back to 0.
  if ((town.ownedSkins & (1 << town.currentSkin)) == 0) town.currentSkin = 0;
}

void ReadRecord(const Json& record, JsonCheck& check, TownState& town) {
  using namespace BaseKey;
  town.worldExp = check.Int(record[kWorldExp]);
  // The level is not stored. It follows from the experience, so the two cannot disagree after a
  // load.
  town.worldLevel = DataManager::WorldLevelByExp(static_cast<float>(town.worldExp));
  town.gold = check.Int(record[kGold]);
  town.diamonds = check.Int(record[kDiamonds]);
  town.researchPoints = {check.Int(record[kGreenPoints]), check.Int(record[kBluePoints]),
                         check.Int(record[kPurplePoints])};
  town.heroCards = check.Int(record[kHeroCards], town.heroCards);
  town.runes = check.Int(record[kRunes], town.runes);
  town.runeGrantMarker = check.Int(record[kRuneGrant], town.runeGrantMarker);
  town.gashaponGuaranteeCounter = check.Int(record[kGashaponDraws], town.gashaponGuaranteeCounter);
  // A class beyond the table, which only damage stores, drew the town without its ground.
  town.townClassCounter =
      DataManager::KnownTownClassCounter(check.Int(record[kTownClass], town.townClassCounter));

  ReadTimers(record, check, town);
  ReadTownName(record, check, town);
  ReadSkins(record, check, town);
  ClampBalances(town);
}

void ReadBase(const Json& json, JsonCheck& check, TownState& town) {
  // An empty object counts as damage. Otherwise the loop would do nothing and the draft's initial
  // values would pass for a loaded town.
  check.Require(json.Size() > 0);
  for (const auto& member : json.Members()) ReadRecord(member.value, check, town);
}

// Early saves kept these timers under keys of their own.
void TakeOverOldKeys(TownState& town) {
  // Both keys are deleted once their values are taken over, so that the next load does not put the
  // old times over newer ones from the section.
  constexpr const char* kRewardTimesKey = "pReward";
  constexpr const char* kCountdownKey = "missonTime";

  if (const std::string text = UserData::GetStringValue(kRewardTimesKey); !text.empty()) {
    const Json times = Json::Parse(text)[kRewardTimesKey];
    // The present time serves as the fallback, so an entry that gives no number leaves the timer
    // as the section set it.
    town.plazaRewardTime = times.At(0).AsInt64(town.plazaRewardTime);
    town.townRewardTime = times.At(1).AsInt64(town.townRewardTime);
    UserData::deleteValueForKey(kRewardTimesKey);
  }
  // -1 stands for a countdown that is not stored, as a stored one may well be 0.
  if (const int countdown = UserData::GetIntValue(kCountdownKey, -1); countdown != -1) {
    town.missionCountdown = std::clamp(countdown, 0, Tuning::Int("Misson.Time"_tuning));
    UserData::deleteValueForKey(kCountdownKey);
  }
}

// A town gets runes once for the gashapon adventurers it won before there were any.
void GrantRunesOnce(DataManager& town) {
  // The marker is -1 until the grant and then holds the number of runes given: 3 owned adventurers
  // make it 30. A town that owns none gets 0, which also ends the matter for later loads.
  if (town.runeGrantMarker != -1) return;
  std::vector<int> owned;
  std::vector<int> missing;
  town.GetGashaponHeroCount(owned, missing);
  town.runeGrantMarker = kRunesPerGashaponHero * static_cast<int>(owned.size());
  if (town.runeGrantMarker > 0) town.AddRune(town.runeGrantMarker, false);
}

void FinishBase(DataManager& town) {
  TakeOverOldKeys(town);
  // Also without a stored class, so that a town of class 1 is not left without its rewards.
  town.CalTownClassValue();
  GrantRunesOnce(town);
}

}  // namespace

const save::Section save::kBase{"base", WriteBase, ReadBase, FinishBase};

std::optional<std::uint32_t> BaseCheckValue(std::string_view baseText) {
  // The quotes belong to the search, so that only the whole key matches. The hash then ends just
  // before the opening quote.
  const std::size_t end = baseText.find(std::string("\"") + BaseKey::kTownClass + '"');
  // No value when the check is switched off or the text has no class. WriteBase then stores none,
  // and IsBaseRecordAltered does not report a difference.
  if (!g_bXXH32Check || end == std::string_view::npos) return std::nullopt;
  return XXH32(baseText.data(), end, kCheckSeed);
}

bool IsBaseRecordAltered(std::string_view baseText) {
  if (baseText.empty()) return false;
  // The draft is only used to find out whether the text can be read, and is then dropped.
  if (TownState draft; !save::Read(save::kBase, baseText, draft)) return true;
  const Json stored = Json::Parse(baseText)[BaseKey::kRecord][BaseKey::kCheckValue];
  const auto expected = BaseCheckValue(baseText);
  // Both values must be there to be compared. A stored value that is no number reads as -1, which
  // differs from any hash because those are unsigned. 64 bits are needed since a hash may exceed
  // the largest int.
  return expected && !stored.IsNull() && stored.AsInt64(-1) != *expected;
}
