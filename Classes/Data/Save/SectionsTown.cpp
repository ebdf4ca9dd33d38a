/*
 * Saves and loads the town's people and what is remembered about them: recruits, hotel guests,
 * notices, skills, logs, ad values, experience, story flags and skill prices. Recruits and logs
 * are the exceptions among the sections, as their writers change the town and must therefore run
 * on the game's thread. Lists of ids share one pair of templates, and maps of ints go through the
 * pairs helpers. The readers fill a draft and rebuild names from their ids, so a loaded recruit
 * follows the language in use.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "Classes/Config/HeroTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/Save/Sections.h"

namespace save {

namespace {

constexpr const char* kNpcExpKey = "npcExp";
constexpr const char* kSkillPricesKey = "skillPrice";

// The members of a candidate's record.
namespace CandidateKey {
constexpr const char* kName = "n";
constexpr const char* kGender = "0";
constexpr const char* kClass = "1";
constexpr const char* kQuality = "2";
constexpr const char* kVariant = "3";
constexpr std::array kTalents{"4", "5", "6"};
constexpr const char* kNameId = "7";
constexpr const char* kExp = "8";
}  // namespace CandidateKey

constexpr int kSavedLogLines = 50;
// WriteLogs and ReadLogs both walk this list, so a log is saved and loaded only if its index
// stands here.
constexpr int kLogIndices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, LogIndex::kShopScreen};

// Only the name's id is stored, so that it comes back in the language of the day.
Json WriteCandidate(peopleInfo& candidate) {
  using namespace CandidateKey;
  // The id found is kept in the town's own candidate, so the next save need not search for it
  // again. This is why the candidate is passed without const.
  if (candidate.nameId == peopleInfo::kUnknownName) {
    candidate.nameId = Helper::FindNameId(candidate.name, candidate.gender);
  }
  Json record;
  record.Set(kName, "")
      .Set(kGender, candidate.gender)
      .Set(kClass, candidate.classId)
      .Set(kQuality, candidate.quality)
      .Set(kVariant, candidate.variant);
  // Stops at the shorter of the two: two talents fill only "4" and "5", and a fourth talent would
  // have no key.
  for (std::size_t i = 0; i < std::min(candidate.talents.size(), kTalents.size()); ++i) {
    record.Set(kTalents[i], candidate.talents[i]);
  }
  record.Set(kNameId, candidate.nameId).Set(kExp, candidate.exp);
  return record;
}

// Within what the recruitment draws, which the pictures and the class table cover.
bool IsDrawable(const peopleInfo& candidate) {
  // Accepted are genders 0 and 1, qualities 1 to 5 and variants 0 to 2, and the class must have a
  // row in the hero table.
  constexpr int kGenders = 2;
  constexpr int kTopQuality = 5;
  constexpr int kPortraitVariants = 3;
  return candidate.gender >= 0 && candidate.gender < kGenders &&
         heroConfigMgr::Instance().contains(candidate.TargetId()) && candidate.quality >= 1 &&
         candidate.quality <= kTopQuality && candidate.variant >= 0 &&
         candidate.variant < kPortraitVariants;
}

peopleInfo ReadCandidate(const Json& record, JsonCheck& check) {
  using namespace CandidateKey;
  // The class and the name id get negated.
  const auto readSigned = [&](const char* key) {
    const int value = check.Int(record[key]);
    // The smallest int has no positive counterpart, so negating it would overflow. -2147483648
    // therefore fails the check and is replaced by 0.
    return check.Require(value != std::numeric_limits<int>::min()) ? value : 0;
  };
  peopleInfo candidate;
  candidate.name = check.String(record[kName], "");
  candidate.gender = check.Int(record[kGender]);
  candidate.classId = readSigned(kClass);
  candidate.quality = check.Int(record[kQuality]);
  candidate.variant = check.Int(record[kVariant]);
  for (const char* key : kTalents) {
    // A missing talent adds nothing, so the list comes back as long as it was stored.
    if (record.Has(key)) candidate.talents.push_back(check.Int(record[key]));
  }
  // A record with an id gets its name from the table, and one without finds its id by the stored
  // name. Both lookups need the gender, which is why it is read before them.
  if (record.Has(kNameId)) {
    candidate.nameId = readSigned(kNameId);
    candidate.name = Helper::FindNameStr(candidate.nameId, candidate.gender);
  } else {
    candidate.nameId = Helper::FindNameId(candidate.name, candidate.gender);
  }
  candidate.exp = check.Int(record[kExp], 0);
  // A damaged candidate was shown without pictures and could be hired as an adventurer of no class.
  check.Require(IsDrawable(candidate));
  return candidate;
}

Json WriteCandidates(TownState& town) {
  Json json = Json::Object();
  int position = 0;
  // Taken by reference, so that a name id filled in by WriteCandidate reaches the town.
  for (peopleInfo& candidate : town.recruitCandidates) {
    json.Set(position++, WriteCandidate(candidate));
  }
  return json;
}

void ReadCandidates(const Json& json, JsonCheck& check, TownState& town) {
  town.recruitCandidates.clear();
  for (const auto& member : json.Members()) {
    town.recruitCandidates.push_back(ReadCandidate(member.value, check));
  }
}

// The member to store is a template argument, so each use becomes a plain function that fits the
// pointers in Section.
template <std::vector<int> TownState::*ids>
Json WriteIdSet(TownState& town) {
  Json json = Json::Object();
  // The id is both the key and the only field: 7 becomes {"7":{"0":7}}. ReadIds goes by the field.
  for (int id : town.*ids) json.Set(id, Record({id}));
  return json;
}

template <std::vector<int> TownState::*ids>
void ReadIdSet(const Json& json, JsonCheck& check, TownState& town) {
  town.*ids = ReadIds(json, check);
}

Json WriteSkills(TownState& town) {
  Json json = Json::Object();
  for (const auto& [id, skill] : town.learnedSkills) {
    // An empty pointer is skipped here, and ReadSkills makes an object for each record, so a
    // loaded map holds no empty ones.
    if (skill) json.Set(id, Record({skill->level, skill->studyDuration, skill->studyStart}));
  }
  return json;
}

void ReadSkills(const Json& json, JsonCheck& check, TownState& town) {
  town.learnedSkills.clear();
  for (const auto& member : json.Members()) {
    const Json& record = member.value;
    town.learnedSkills[member.Id()] = std::make_shared<skillInfo>(
        skillInfo{check.Int(record["0"]), check.Int(record["1"]), check.Time(record["2"])});
  }
}

std::string LogKey(int index) {
  return index == LogIndex::kShopScreen ? "logShop" : "log" + std::to_string(index);
}

// Appends the last `count` lines, or all of them for a count of 0.
void SaveLogList(std::span<const std::string> lines, Json& array, int count) {
  // Keeps the newest lines at the end: of 80 lines with a count of 50, the first 30 are left out.
  if (count > 0 && std::ssize(lines) > count) lines = lines.last(count);
  for (const std::string& line : lines) array.Append(line);
}

void LoadLogList(const Json& array, std::vector<std::string>& lines, bool clear) {
  if (clear) lines.clear();
  for (const Json& line : array.Items()) {
    // An entry that is no string is passed over without failing the check.
    if (line.IsString()) lines.push_back(line.AsString());
  }
}

Json WriteLogs(TownState& town) {
  // Emptied in the town itself, so the shop screen's log is stored as an empty array and its lines
  // are gone after a save.
  town.logs[LogIndex::kShopScreen].clear();
  Json json;
  for (int index : kLogIndices) {
    Json array = Json::Array();
    SaveLogList(town.logs[index], array, kSavedLogLines);
    json.Set(LogKey(index), std::move(array));
  }
  return json;
}

void ReadLogs(const Json& json, JsonCheck& check, TownState& town) {
  for (int index : kLogIndices) {
    const Json& array = json[LogKey(index)];
    // A log that the text lacks is accepted, so a save from before a log was added still loads.
    // Any other value than an array is damage.
    check.Require(array.IsArray() || array.IsNull());
    LoadLogList(array, town.logs[index], true);
  }
}

Json WriteAdValues(TownState& town) {
  return Wrap(kAdKey, Json::ArrayOf(town.adValues));
}

void ReadAdValues(const Json& json, JsonCheck& check, TownState& town) {
  // The town's own array sets the number of values read, and further stored ones are ignored.
  for (std::size_t i = 0; i < town.adValues.size(); ++i) {
    town.adValues[i] = check.Int(json[kAdKey].At(i));
  }
}

Json WriteNpcExp(TownState& town) {
  return Wrap(kNpcExpKey, WritePairs(town.npcExp));
}

void ReadNpcExp(const Json& json, JsonCheck& check, TownState& town) {
  town.npcExp = ReadPairs(json[kNpcExpKey], check);
}

Json WriteStoryFlags(TownState& town) {
  return WriteMap(town.npcStoryFlags, [](const std::map<int, int>& flags) {
    Json stories = Json::Array();
    for (const auto& [story, flag] : flags) {
      // Only the ids of set flags are stored: {3: 1, 5: 0, 9: 2} becomes [3,9], and both come back
      // as 1.
      if (flag >= 1) stories.Append(story);
    }
    return stories;
  });
}

void ReadStoryFlags(const Json& json, JsonCheck& check, TownState& town) {
  town.npcStoryFlags.clear();
  for (const auto& npc : json.Members()) {
    // An npc with an empty array gets no entry, as the map's place is only made when a story is
    // read.
    for (int story : check.Ints(npc.value)) town.npcStoryFlags[npc.Id()][story] = 1;
  }
}

Json WriteSkillPrices(TownState& town) {
  // Works on a copy, since a readsOnly section may not erase anything from the town. {4: 0, 6:
  // 250} is stored as [6,250].
  std::map<int, int> prices = town.skillPrices;
  std::erase_if(prices, [](const auto& entry) { return entry.second == 0; });
  return Wrap(kSkillPricesKey, WritePairs(prices));
}

void ReadSkillPrices(const Json& json, JsonCheck& check, TownState& town) {
  town.skillPrices = ReadPairs(json[kSkillPricesKey], check);
}

}  // namespace

// Stays without ReadsOnly because WriteCandidate looks up names and keeps their ids in the town.
const Section kCandidates{"rRecord", WriteCandidates, ReadCandidates};
const Section kHotelGuests = ReadsOnly(
    {"hotelIds", WriteIdSet<&TownState::hotelGuests>, ReadIdSet<&TownState::hotelGuests>});
const Section kTipNotices =
    ReadsOnly({"eventIds", WriteIdSet<&TownState::tipNotices>, ReadIdSet<&TownState::tipNotices>});
const Section kSkills = ReadsOnly({"skill", WriteSkills, ReadSkills});
// Stays without ReadsOnly because WriteLogs clears one of the town's logs.
const Section kLogs{"log", WriteLogs, ReadLogs};
const Section kAdValues = ReadsOnly({kAdKey, WriteAdValues, ReadAdValues});
const Section kNpcExp = ReadsOnly({kNpcExpKey, WriteNpcExp, ReadNpcExp});
const Section kStoryFlags = ReadsOnly({kStoryFlagsKey, WriteStoryFlags, ReadStoryFlags});
const Section kSkillPrices = ReadsOnly({kSkillPricesKey, WriteSkillPrices, ReadSkillPrices});

}  // namespace save
