#include "Classes/FSM/HeroRecord.h"

#include <algorithm>
#include <cmath>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/FSM/Game_State/VisitStates.h"
#include "Classes/FSM/TownMap.h"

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
constexpr int kFirstSpecialTalent = 9901;
constexpr int kLastSpecialTalent = 9998;

// ---- Writing. Every number is a 32-bit int; what is larger stops at the limit.

int Hundredths(float seconds) {
  return ClampToInt(seconds * 100.f);
}

Json SaveIntList(const std::vector<int>& list) {
  return Json::ArrayOf(list);
}

// Key, value, key, value ... of the pairs that pass.
Json SaveIntMap(const Hero::IntMap& map, bool (*keep)(int key, int value) = nullptr) {
  Json array = Json::Array();
  for (const auto& [key, value] : map) {
    if (!keep || keep(key, value)) array.Append(key).Append(value);
  }
  return array;
}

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

Json WriteInfo(const Hero& hero) {
  Json info = Json::Array();
  info.Append(static_cast<int>(ReturnWalk::TrueLocation(hero)))
      .Append(static_cast<int>(hero.PreLocation()));
  info.Append("").Append(hero.gender).Append(hero.classId).Append(hero.quality);
  info.Append(static_cast<int>(hero.battleAction)).Append(hero.mapIndex);
  info.Append(ClampToInt(hero.hireTimer)).Append(ClampToInt(hero.food)).Append(hero.fatigue);
  info.Append(ClampToInt(hero.exp))
      .Append(ClampToInt(hero.coin))
      .Append(ClampToInt(hero.reputation));
  info.Append(ClampToInt(hero.squareTime)).Append(ClampToInt(hero.eventTime));
  info.Append(ClampToInt(hero.churchTime)).Append(ClampToInt(hero.waitTime));
  info.Append(hero.picture).Append(hero.spId).Append(hero.mission).Append(hero.favourite);
  info.Append(Hundredths(hero.tmpWaitingTime)).Append(hero.nameId).Append(hero.customName);
  return info;
}

Json WriteMove(const move_& move) {
  return SaveIntList({ClampToInt(move.start.x), ClampToInt(move.start.y),
                      ClampToInt(move.displacement.x), ClampToInt(move.displacement.y),
                      Hundredths(move.duration), Hundredths(move.elapsed), Hundredths(move.delay)});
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
  return FirstStateAt(location) ? location : location_type::GateBack;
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
  hero.coin = std::max<std::int64_t>(hero.coin, 0);
  hero.reputation = std::max<std::int64_t>(hero.reputation, 0);
  if (hero.IsEmployed() && hero.hireTimer <= Hero::kHired) hero.hireTimer = 0.f;
  hero.exp = std::max<std::int64_t>({hero.exp, 0, DataHelper::HeroTotalExpByLev(1)});
  hero.exp = std::min<std::int64_t>(hero.exp, Tuning::Int("Adventurers.Lv"));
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
  if (!hero.savedBattleState) hero.savedBattleState = StateAfterBattleAt(hero.Location());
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

Json HeroRecord::Write(const Hero& hero) {
  Json record = Json::Object();
  record.Set("info", WriteInfo(hero));
  record.Set("map", SaveIntMap(hero.visitMap, IsVisit));
  record.Set("path", SaveIntList(hero.path));
  record.Set("team", SaveIntList({hero.leaderId, hero.battlePosition,
                                  static_cast<int>(hero.battleResult), hero.GetBattleStateId()}));
  record.Set("member", SaveIntList(hero.memberIds));
  record.Set("talent", SaveIntMap(hero.talents, IsTalent));
  record.Set("skill", SaveIntMap(hero.skills, IsStudiedSkill));
  record.Set("sRecord", SaveIntList(hero.skillOffer));
  record.Set("oskill", SaveIntMap(hero.battleSkills, IsBattleSkill));
  record.Set("hbag", SaveIntMap(hero.bag, IsCarried));
  record.Set("equ", SaveIntMap(hero.equipment, IsWorn));
  record.Set("tbag", SaveIntMap(hero.townBag));
  record.Set("move", WriteMove(hero.move));
  return record;
}

bool HeroRecord::IsSound(const Json& record) {
  return IsSoundInfo(record["info"]);
}

bool HeroRecord::Read(const Json& record, Hero& hero) {
  const Json& info = record["info"];
  if (!IsSoundInfo(info)) return false;
  ReadInfo(info, hero);
  ReadName(info, hero);
  RepairInfo(hero);

  LoadIntMap(record["map"], hero.visitMap);
  ReadPath(record["path"], hero);
  ReadTeam(record["team"], hero);
  hero.memberIds = LoadIntList(record["member"]);
  ReadTalents(record["talent"], hero);
  LoadIntMap(record["skill"], hero.skills);
  hero.skillOffer = LoadIntList(record["sRecord"]);
  LoadIntMap(record["oskill"], hero.battleSkills);
  LoadIntMap(record["hbag"], hero.bag);
  LoadIntMap(record["equ"], hero.equipment);
  LoadIntMap(record["tbag"], hero.townBag);
  ReadMove(record["move"], hero.move);
  return true;
}

void HeroRecord::ReadInfo(const Json& info, Hero& hero) {
  const auto number = [&info](Info position) { return info.At(position).AsInt(); };
  hero.location_ = ReadLocation(info.At(kLocation));
  hero.previousLocation_ = ReadLocation(info.At(kPreviousLocation));
  hero.gender = number(kGender) < 1 ? 0 : 1;
  hero.classId = number(kClass);
  hero.quality = number(kQuality);
  hero.battleAction = static_cast<BattleAction>(number(kBattleAction));
  hero.mapIndex = number(kMapIndex);
  hero.hireTimer = number(kHireTimer);
  hero.food = number(kFood);
  hero.fatigue = number(kFatigue);
  hero.exp = number(kExp);
  hero.coin = number(kCoin);
  hero.reputation = number(kReputation);
  hero.squareTime = number(kSquareTime);
  hero.eventTime = number(kEventTime);
  hero.churchTime = number(kChurchTime);
  hero.waitTime = number(kWaitTime);
  hero.picture = number(kPicture);
  hero.spId = info.At(kSpId).AsInt(hero.spId);
  hero.mission = info.At(kMission).AsInt(hero.mission);
  hero.favourite = info.At(kFavourite).AsInt(hero.favourite);
  if (info.Size() > kTmpWaitingTime) hero.tmpWaitingTime = number(kTmpWaitingTime) / 100.f;
}
