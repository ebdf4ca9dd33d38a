/*
 * Keeps an adventurer's record in UserData as a JSON object that maps its id to the text of
 * WriteRecord, and packs that text into an archive or takes it from one. Load restores the fields,
 * and LoadFSMState then picks the state for the restored location. Save needs that state machine,
 * because writing the record asks TrueLocation.
 */
#include <algorithm>

#include "Classes/Config/HeroTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Data/SlotText.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/PlaceStates.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Log.h"

namespace {

// This special adventurer is due the first advanced class of the robbers, free of charge.
constexpr int kBornAssassin = 10;

constexpr int kNoBattleState = -1;
// The legs by the stored code of their Out state, from 1.
constexpr location_type kLegsByCode[] = {location_type::Wilds, location_type::WayBack,
                                         location_type::Dungeon};

void GrantBornClass(Hero& hero) {
  using HeroClass::kRobber;
  // A change replaces the class skills, so it is never made twice.
  if (hero.spId != kBornAssassin || hero.classId != kRobber) return;
  // The price is lent before the change and taken back when Transfer2 returns -1, so a failed
  // change leaves no gift of coin.
  const int cost = heroConfigMgr::Instance().Get(kRobber).transferCost;
  hero.coin += cost;
  if (hero.Transfer2(kRobber, HeroClass::FirstAdvanced(kRobber)) == -1) hero.coin -= cost;
}

}  // namespace

std::string Hero::RecordKey(int id) {
  return SlotKey::Adventurer(id);
}

void Hero::Save() {
  for (std::int64_t* total : {&exp, &coin, &reputation}) *total = std::max<std::int64_t>(*total, 0);
  // An id of 0 is looked up from the generated name, because the record stores the id and leaves
  // the old name field empty.
  if (nameId == 0) nameId = Helper::FindNameId(generatedName, gender);

  const std::string text = fmt::format("{{\"{}\":{}}}", ID(), WriteRecord());
  engine::Log::debug("hero:{}", text);
  UserData::SetStringValue(RecordKey(ID()), text);
}

void Hero::Load() {
  const auto isSound = [](std::string_view text) {
    return std::ranges::any_of(Json::Parse(text).Members(), IsSoundRecord, &Json::Member::value);
  };
  const std::string text = SlotText::Read(RecordKey(ID()), isSound).value_or("");
  if (text.empty()) return;

  const Json outer = Json::Parse(text);
  bool loaded = false;
  // The |= still calls ReadRecord for every member after one has been taken.
  for (const Json::Member& member : outer.Members()) loaded |= ReadRecord(member.value);
  if (!loaded) {
    engine::Log::error("!!!ERROR Hero::Load: the record of adventurer {} is damaged", ID());
    return;
  }
  GrantBornClass(*this);
}

void Hero::LoadFSMState() {
  if (!fsm_) fsm_ = std::make_unique<StateMachine<Hero>>(this);
  if (State<Hero>* state = PlaceStates::FirstAt(location_)) fsm_->SetCurrentState(*state);
}

// Reads fsm_ without a check, so LoadFSMState must have run. An adventurer in the leavingStreet
// state counts as on the street, whatever location_ says.
location_type Hero::TrueLocation() const {
  return fsm_->isInState(*PlaceStates::Installed().leavingStreet) ? location_type::Street
                                                                  : location_;
}

// Code 1 is the wilds, 2 the way back and 3 the dungeon; a state that matches none gives -1, which
// GetBattleStateById turns into null.
int Hero::GetBattleStateId() const {
  for (int id = 1; id <= std::ssize(kLegsByCode); ++id) {
    if (savedBattleState == GetBattleStateById(id)) return id;
  }
  return kNoBattleState;
}

State<Hero>* Hero::GetBattleStateById(int id) {
  if (id < 1 || id > std::ssize(kLegsByCode)) return nullptr;
  return PlaceStates::AfterBattleAt(kLegsByCode[id - 1]);
}

std::string Hero::MakeArchive() const {
  const std::string key = RecordKey(ID());
  return Json::Object().Set(key, UserData::GetStringValue(key)).Text();
}

void Hero::LoadArchive(const std::string& archive) {
  const std::string key = RecordKey(ID());
  const Json members = Json::Parse(archive);
  if (!members[key].IsString()) return;
  UserData::SetStringValue(key, members[key].AsString());
  Load();
}
