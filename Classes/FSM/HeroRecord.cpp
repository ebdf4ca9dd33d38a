// The stored form of an adventurer: {"info": [...], "map": [...], ...}, all arrays.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/PlaceStates.h"
#include "Classes/FSM/TownMap.h"
#include "Classes/Util/Json.h"

namespace {

// The positions in "info". Old records end anywhere after the picture.
enum Info : std::size_t {
  kLocation,
  kPreviousLocation,
  kOldName,
  kGender,
  kClass,
  kQuality,
  kBattleAction,
  kMapIndex,
  kHireTimer,
  kFood,
  kFatigue,
  kExp,
  kCoin,
  kReputation,
  kSquareTime,
  kEventTime,
  kChurchTime,
  kWaitTime,
  kPicture,
  kSpId,
  kMission,
  kFavourite,
  kTmpWaitingTime,
  kNameId,
  kCustomName,
};

constexpr std::size_t kTeamLength = 4;
constexpr std::size_t kMoveLength = 7;
constexpr int kLastBattlePosition = 8;
constexpr int kLastPlaceCode = 100;
// The ranks an adventurer rises through, from 1.
constexpr int kTopQuality = 5;
constexpr int kFirstSpecialTalent = 9901;
constexpr int kLastSpecialTalent = 9998;

// The numbers of "info" from kMapIndex to kPicture, in their order, each stored as it is (what is
// not an int is cut to one). Writing and reading both walk this one list.
template <class SomeHero, class Visit>
void ForEachPlainNumber(SomeHero& hero, Visit visit) {
  visit(hero.mapIndex);
  visit(hero.hireTimer);
  visit(hero.food);
  visit(hero.fatigue);
  visit(hero.exp);
  visit(hero.coin);
  visit(hero.reputation);
  visit(hero.squareTime);
  visit(hero.eventTime);
  visit(hero.churchTime);
  visit(hero.waitTime);
  visit(hero.picture);
}

// ---- Writing. Every number is a 32-bit int; what is larger stops at the limit.
//
// The text is written at once, byte for byte as the Json printer writes it: the autosave writes
// every adventurer in one frame, and building the values first cost nearly three times as much.

int Hundredths(float seconds) {
  return ClampToInt(seconds * 100.f);
}

class RecordText {
 public:
  // About what a seasoned adventurer takes.
  RecordText() { text_.reserve(2048); }

  // Starts a member that holds an array.
  void Open(std::string_view key) {
    text_ += text_.empty() ? "{\"" : ",\"";
    text_.append(key).append("\":[");
    first_ = true;
  }
  void Close() { text_ += ']'; }

  RecordText& Int(int value) {
    Comma();
    char digits[16];
    text_.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    return *this;
  }
  RecordText& String(std::string_view value) {
    Comma();
    // The printer escapes only these; a name without them stands as it is.
    const bool plain = std::ranges::none_of(value, [](char c) {
      return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (plain) {
      text_.append(1, '"').append(value).append(1, '"');
    } else {
      text_ += Json(value).Text();
    }
    return *this;
  }

  void SaveIntList(std::string_view key, std::initializer_list<int> list) {
    Open(key);
    for (int value : list) Int(value);
    Close();
  }
  void SaveIntList(std::string_view key, const std::vector<int>& list) {
    Open(key);
    for (int value : list) Int(value);
    Close();
  }
  // Key, value, key, value ... of the pairs that pass.
  void SaveIntMap(std::string_view key, const Hero::IntMap& map,
                  bool (*keep)(int key, int value) = nullptr) {
    Open(key);
    for (const auto& [id, value] : map) {
      if (!keep || keep(id, value)) Int(id).Int(value);
    }
    Close();
  }

  std::string Done() {
    text_ += '}';
    return std::move(text_);
  }

 private:
  void Comma() {
    if (!std::exchange(first_, false)) text_ += ',';
  }

  std::string text_;
  bool first_ = true;
};

bool IsVisit(int place, int visited) {
  return place >= 0 && place <= kLastPlaceCode && visited >= 0;
}

bool IsTalent(int id, int /*level*/) {
  return giftConfigMgr::Instance().contains(id);
}

bool IsStudiedSkill(int id, int level) {
  return level > 0 && level <= Hero::kTopSkillLevel && IsTalent(id + level - 1, level);
}

bool IsBattleSkill(int key, int /*cooldown*/) {
  return skillConfigMgr::Instance().contains(SkillIdOf(key));
}

bool IsCarried(int id, int count) {
  return count > 0 && DataHelper::BelongsInBag(id);
}

bool IsWorn(int key, int itemId) {
  const itemConfig* row = itemConfigMgr::Instance().Find(ItemRowOf(itemId));
  return itemId > 0 && row && row->slot - 1 == key;
}

void WriteInfo(const Hero& hero, RecordText& record) {
  record.Open("info");
  record.Int(static_cast<int>(hero.TrueLocation())).Int(static_cast<int>(hero.PreLocation()));
  record.String("").Int(hero.gender).Int(hero.classId).Int(hero.quality);
  record.Int(static_cast<int>(hero.battleAction));
  ForEachPlainNumber(hero, [&record](auto value) { record.Int(ClampToInt(value)); });
  record.Int(hero.spId).Int(hero.mission).Int(hero.favourite);
  record.Int(Hundredths(hero.tmpWaitingTime)).Int(hero.nameId).String(hero.customName);
  record.Close();
}

void WriteMove(const move_& move, RecordText& record) {
  record.SaveIntList(
      "move", {ClampToInt(move.start.x), ClampToInt(move.start.y), ClampToInt(move.displacement.x),
               ClampToInt(move.displacement.y), Hundredths(move.duration), Hundredths(move.elapsed),
               Hundredths(move.delay)});
}

// ---- Reading

std::vector<int> LoadIntList(const Json& array) {
  return JsonCheck().Ints(array);
}

void LoadIntMap(const Json& array, Hero::IntMap& map) {
  const std::vector<int> numbers = LoadIntList(array);
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) map[numbers[i]] = numbers[i + 1];
}

bool IsSoundInfo(const Json& info) {
  if (!info.IsArray() || info.Size() <= kPicture) return false;
  for (std::size_t i = 0; i < info.Size() && i <= kCustomName; ++i) {
    const bool isText = i == kOldName || i == kCustomName;
    if (isText ? !info.At(i).IsString() : !info.At(i).IsInt()) return false;
  }
  return true;
}

// A place where no state could take the adventurer up again reads as the gate; it would stand
// there for ever.
location_type ReadLocation(const Json& code) {
  const auto location = static_cast<location_type>(code.AsInt());
  return PlaceStates::FirstAt(location) ? location : location_type::GateBack;
}

void ReadName(const Json& info, Hero& hero) {
  if (info.Size() <= kNameId) {
    hero.generatedName = info.At(kOldName).AsString();
    hero.nameId = Helper::FindNameId(hero.generatedName, hero.gender);
    return;
  }
  const double stored = info.At(kNameId).AsInt();
  hero.nameId = ClampToInt(hero.IsSpecial() ? -static_cast<double>(hero.spId) : std::abs(stored));
  hero.generatedName = Helper::FindNameStr(hero.nameId, hero.gender);
  if (info.Size() > kCustomName) hero.customName = info.At(kCustomName).AsString();
}

void RepairInfo(Hero& hero) {
  if (!heroConfigMgr::Instance().contains(hero.classId)) hero.classId = HeroClass::kAdventurer;
  if (!spheroConfigMgr::Instance().contains(hero.spId)) hero.spId = Hero::kOrdinary;
  hero.picture = std::clamp(hero.picture, 0, Hero::kPictures - 1);
  // Mends a rank beyond the ranks there are, whose frame was a picture of no name.
  hero.quality = std::clamp(hero.quality, 1, kTopQuality);
  // Mends a layer of no region the world has: -2147483648 to 2147483647 went round in the sums of
  // the layer that the adventurer's team was sent to.
  if (hero.mapIndex < 0 || !forceConfigMgr::Instance().Find(RegionOfLayer(hero.mapIndex))) {
    hero.mapIndex = MakeLayerCode(1, kRoadLayerFloor);
  }
  hero.coin = std::max<std::int64_t>(hero.coin, 0);
  hero.reputation = std::max<std::int64_t>(hero.reputation, 0);
  if (hero.GetEmployment() == Hero::Employment::kHired) hero.SetEmployment(Hero::Employment::kFree);
  hero.exp = std::max<std::int64_t>({hero.exp, 0, DataHelper::HeroTotalExpByLev(1)});
  hero.exp = std::min<std::int64_t>(hero.exp, Tuning::Int("Adventurers.Lv"_tuning));
}

void ReadPath(const Json& array, Hero& hero) {
  hero.path = LoadIntList(array);
  if (!std::ranges::all_of(hero.path, TownMap::IsNode)) hero.path.clear();
}

void ReadTeam(const Json& array, Hero& hero) {
  std::vector<int> team = LoadIntList(array);
  if (team.size() < kTeamLength) team.assign(kTeamLength, -1);

  hero.leaderId = team[0];
  hero.battlePosition = team[1] == -1 ? -1 : std::clamp(team[1], 0, kLastBattlePosition);
  hero.team = nullptr;
  // A result that is neither lost nor won would keep the adventurer waiting after its fight.
  const bool decided = team[2] == 0 || team[2] == 1;
  hero.battleResult = decided ? static_cast<BattleResult>(team[2]) : BattleResult::Pending;
  hero.savedBattleState = Hero::GetBattleStateById(team[3]);
  if (!hero.savedBattleState) hero.savedBattleState = PlaceStates::AfterBattleAt(hero.Location());
}

void ReadTalents(const Json& array, Hero& hero) {
  LoadIntMap(array, hero.talents);
  if (hero.IsSpecial()) return;
  hero.talents.erase(hero.talents.lower_bound(kFirstSpecialTalent),
                     hero.talents.upper_bound(kLastSpecialTalent));
}

void ReadMove(const Json& array, move_& move) {
  const std::vector<int> leg = LoadIntList(array);
  if (leg.size() < kMoveLength) return;
  move = {{leg[0], leg[1]}, {leg[2], leg[3]}, leg[4] * 0.01f, leg[5] * 0.01f, leg[6] * 0.01f};
}

}  // namespace

std::string Hero::WriteRecord() const {
  RecordText record;
  WriteInfo(*this, record);
  record.SaveIntMap("map", visitMap, IsVisit);
  record.SaveIntList("path", path);
  record.SaveIntList(
      "team", {leaderId, battlePosition, static_cast<int>(battleResult), GetBattleStateId()});
  record.SaveIntList("member", memberIds);
  record.SaveIntMap("talent", talents, IsTalent);
  record.SaveIntMap("skill", skills, IsStudiedSkill);
  record.SaveIntList("sRecord", skillOffer);
  record.SaveIntMap("oskill", battleSkills, IsBattleSkill);
  record.SaveIntMap("hbag", bag, IsCarried);
  record.SaveIntMap("equ", equipment, IsWorn);
  record.SaveIntMap("tbag", townBag);
  WriteMove(move, record);
  return record.Done();
}

bool Hero::IsSoundRecord(const Json& record) {
  return IsSoundInfo(record["info"]);
}

bool Hero::ReadRecord(const Json& record) {
  const Json& info = record["info"];
  if (!IsSoundInfo(info)) return false;
  ReadInfo(info);
  ReadName(info, *this);
  RepairInfo(*this);

  LoadIntMap(record["map"], visitMap);
  ReadPath(record["path"], *this);
  ReadTeam(record["team"], *this);
  memberIds = LoadIntList(record["member"]);
  ReadTalents(record["talent"], *this);
  LoadIntMap(record["skill"], skills);
  skillOffer = LoadIntList(record["sRecord"]);
  LoadIntMap(record["oskill"], battleSkills);
  LoadIntMap(record["hbag"], bag);
  LoadIntMap(record["equ"], equipment);
  LoadIntMap(record["tbag"], townBag);
  // Loot of fewer than no pieces is damage; handed in, it took from the warehouse and the diamonds.
  std::erase_if(townBag, [](const auto& entry) { return entry.second < 0; });
  ReadMove(record["move"], move);
  return true;
}

void Hero::ReadInfo(const Json& info) {
  const auto number = [&info](Info position) { return info.At(position).AsInt(); };
  location_ = ReadLocation(info.At(kLocation));
  previousLocation_ = ReadLocation(info.At(kPreviousLocation));
  gender = number(kGender) < 1 ? 0 : 1;
  classId = number(kClass);
  quality = number(kQuality);
  battleAction = static_cast<BattleAction>(number(kBattleAction));
  auto position = static_cast<std::size_t>(kMapIndex);
  ForEachPlainNumber(*this, [&](auto& value) { value = number(static_cast<Info>(position++)); });
  spId = info.At(kSpId).AsInt(spId);
  mission = info.At(kMission).AsInt(mission);
  favourite = info.At(kFavourite).AsInt(favourite);
  if (info.Size() > kTmpWaitingTime) tmpWaitingTime = number(kTmpWaitingTime) / 100.f;
}
