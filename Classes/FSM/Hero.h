#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/RushShares.h"
#include "Classes/FSM/CombatUnit.h"
#include "Classes/FSM/Location.h"
#include "Classes/FSM/State/StateMachine.h"
#include "Classes/View/TownStage.h"
#include "engine/base/Geometry.h"

namespace engine {
class Random;
}

class Json;
struct peopleInfo;
struct giftConfig;

// One straight leg of a walk, in the coordinates of the picture that shows the place.
struct move_ {
  engine::Vec2 End() const { return start + displacement; }

  engine::Vec2 start;
  engine::Vec2 displacement;
  float duration = 0.f;
  float elapsed = 0.f;
  float delay = 0.f;  // Seconds still to wait before setting off.
};

// How the fight of the current leg ended.
enum class BattleResult { Pending = -1, Lost = 0, Won = 1 };

// What the mission and team lists say about an adventurer.
enum class HeroStatus { Fighting = 1, Resting = 2, InChurch = 3, Free = 4 };

// The keys of Hero::bonuses and Hero::skillBonuses; the values are percents.
namespace HeroBonus {
enum Kind {
  kMaxHp = 1,
  kAttack = 2,
  kMagicAttack = 3,
  kDefence = 4,
  kMagicDefence = 5,
  kRestore = 6,
  kExp = 7,
  kGold = 8,
  kExtraDrop = 10,
  kReputation = 12,
  kFoodUse = 15,
  kTalkative = 16,
  kChurchTime = 17,
  kRestTime = 18,
  kStartingBox = 19,  // Not a percent: a drop box, opened when it joins the town.
  kStartingPurse = 20,
  kFoodCapacity = 21,
};
}  // namespace HeroBonus

// An adventurer of the town. The registry (EntityManager) owns it, and it finds its team mates in
// the registry's roster (HeroRoster); the visit states in Game_State/ walk it through its days,
// and it knows them only through PlaceStates. What it fights with is in CombatUnit.
class Hero final : public CombatUnit {
 public:
  using IntMap = std::map<int, int>;

  // Where the adventurer stands with the town. The save keeps it as the number in hireTimer, and
  // every number reads as one of these.
  enum class Employment : std::uint8_t {
    kFree,          // 0, or any number above the dismissal mark up to 0
    kHired,         // hired on its page: 7200, or any number above 0 up to it; a load ends it
    kInPlayerTeam,  // put into a team by the player: 999999, or any number above 7200
    kDismissed,     // leaving town for good: -999 or below
  };
  // The numbers that the save keeps for them.
  static constexpr float kHired = 7200.f;
  static constexpr float kInPlayerTeam = 999999.f;
  static constexpr float kDismissed = -999.f;
  static constexpr float HireTimerOf(Employment employment) {
    switch (employment) {
      case Employment::kHired: return kHired;
      case Employment::kInPlayerTeam: return kInPlayerTeam;
      case Employment::kDismissed: return kDismissed;
      case Employment::kFree: break;
    }
    return 0.f;
  }
  static constexpr Employment EmploymentOf(float hireTimer) {
    if (hireTimer > kHired) return Employment::kInPlayerTeam;
    if (hireTimer > 0.f) return Employment::kHired;
    return hireTimer <= kDismissed ? Employment::kDismissed : Employment::kFree;
  }
  // The spId of an ordinary adventurer, and the leaderId of one without a team.
  static constexpr int kOrdinary = kOrdinarySpId;
  static constexpr int kNoLeader = -1;
  static constexpr int kPictures = 3;
  static constexpr int kTopSkillLevel = 3;
  // The gap between team mates who set off one after another.
  static constexpr float kTeamStagger = 0.45f;

  // The seconds of the tick that is running; the states read it.
  static inline float s_hero_update_dt = 1.f / 60;

  // ---- Life cycle (Hero.cpp)

  // Restores itself from the slot's record of that id, if there is one.
  Hero(int id, int classId, int spId);
  ~Hero() override;

  void Update(float dt) override;
  bool HandleMessage(const Telegram& message) override;
  StateMachine<Hero>* GetFSM() const { return fsm_.get(); }
  // Back to free town life, at the gate and without a team. No state's Enter runs.
  void SetDefault();

  location_type Location() const { return location_; }
  location_type PreLocation() const { return previousLocation_; }
  void ChangeLocation(location_type location) { location_ = location; }
  // Moves on and remembers the place left.
  void SaveLocation(location_type location);
  void RestoreLocation() { location_ = previousLocation_; }

  bool IsSpecial() const { return spId != kOrdinary; }
  Employment GetEmployment() const { return EmploymentOf(hireTimer); }
  void SetEmployment(Employment employment) { hireTimer = HireTimerOf(employment); }
  // Hired on its page or put into a team: the town takes its loot and counts its talents.
  bool IsEmployed() const {
    const Employment employment = GetEmployment();
    return employment == Employment::kHired || employment == Employment::kInPlayerTeam;
  }
  bool IsDismissed() const { return GetEmployment() == Employment::kDismissed; }
  bool IsOnExpedition() const { return mission < 0; }
  // False when its step does nothing: away on an expedition, or in a state that only waits, as a
  // fight's states wait for the battle that steps them.
  bool Steps() const { return !IsOnExpedition() && fsm_->Executes(); }

  // ---- The save record (HeroSave.cpp, and its stored form in HeroRecord.cpp)

  // The slot key of an adventurer's record.
  static std::string RecordKey(int id);
  void Save();  // Does not flush.
  void Load();
  // Whether Load would take the record (the value of the member named by the id).
  static bool IsSoundRecord(const Json& record);
  // Sets the state that belongs to the location, without its Enter.
  void LoadFSMState();
  // Where it really is, and what the record stores: in the one tick between the street and the
  // next place it bears the location that its walk began at, although it is still in the street.
  location_type TrueLocation() const;
  // The stored code of savedBattleState; -1 for none.
  int GetBattleStateId() const;
  static State<Hero>* GetBattleStateById(int id);
  std::string MakeArchive() const;
  void LoadArchive(const std::string& archive);

  // ---- Attributes (HeroStats.cpp)

  // Works the attributes out; the caller stores them. With talents the bonus maps are rebuilt
  // first, unless keepBonuses. resetSkills grants the class's own battle skills.
  HeroAttr MakeAttr(int level, bool withEquipment, bool withTalents, bool resetSkills,
                    bool keepBonuses);
  // Brings `attr` up to date with its level, equipment and talents.
  void RefreshAttr() { attr = MakeAttr(level, true, true, false, false); }
  // The talents' percent of a HeroBonus kind, 0 without one.
  int Bonus(int kind) const;
  static void ResetValues(IntMap& values, bool /*unused*/ = false) { values.clear(); }
  // Add the effects (bonus kind -> percent) on itself, on its line and on its whole team, of its
  // talents and of its studied skills.
  void CalTalent(IntMap& own, IntMap& line, IntMap& wholeTeam) const;
  void CalSkill(IntMap& own, IntMap& line, IntMap& wholeTeam) const;
  static void CalValue(const IntMap& gifts, IntMap& own, IntMap& line, IntMap& wholeTeam);
  // The gift table's row of a gift at its rank: an empty row for a rank that has none.
  static const giftConfig& GiftAtRank(int id, int rank);

  // ---- Names and pictures (HeroNames.cpp)

  // The name the player gave it, if any, unless `generated` asks for its own.
  std::string GetName(bool generated = false) const;
  // The class, with the name after it on request; coded gives the tokens of a log line.
  std::string GetClassName(bool withName, bool coded) const;
  // How log lines name it.
  std::string LogToken() const { return GetClassName(true, true); }
  // How the advisor names it: level, class and name.
  std::string AdvisorText() const;
  static std::string ClassString(int classId);
  static std::string QualityString(int quality);
  static engine::Color QualityColor(int quality);
  std::string GetAniFileName() const;
  std::string GetTxSFileName() const;   // Small portrait.
  std::string GetTxBFileName() const;   // Large portrait.
  std::string GetDeadFileName() const;  // Portrait when dead.

  // ---- Growth (HeroGrowth.cpp)

  // Spends the town's diamonds and draws a new skillOffer.
  void StudySkill(int diamonds);
  // Starting class to base class, and base class to advanced. The new class id, or -1.
  int Transfer(int from, int to);
  int Transfer2(int from, int to);
  // Whether an item with this list of allowed classes suits it.
  bool IsCanUse(std::string_view allowedClasses) const;
  // The key is the item's slot minus one.
  void UpdateEquipment(int key, int itemId);
  // Takes over a recruit's name, looks, quality, talents and experience.
  void UpdateBaseInfo(const peopleInfo* info);

  // ---- Needs, purse and timers (HeroNeeds.cpp)

  // True when it needed more food than it had.
  bool DelFood(int amount);
  // Gains are raised by the talents. Each returns the new total, which is never negative.
  std::int64_t AddCoin(int amount);
  std::int64_t AddExp(int amount);
  std::int64_t AddReputation(int amount);
  void SetDefaultCoin();

  // These countdowns report their end one tick after reaching zero.
  bool UpdateWaitTime(float dt);
  bool UpdateChurchTime(float dt);
  bool UpdateSquareTime(float dt);
  bool UpdateTmpWaitingTime(float dt);
  // True once the plaza event is due.
  bool UpdateEventTime(float dt);
  void ResetSquareTime();
  void ResetEventTime();

  int GetMaxFood() const;
  bool IsNeedFood() const;
  bool IsNeedFatigue() const;
  bool IsNeedEnterHotel() const;
  void ChangeValueOutHotel(bool rested);
  // A meal, and a night with `resting` rooms taken. Both return the seconds they last.
  float AddFoodEvent();
  float AddFatigueEvent(int resting, bool quiet);
  void GiveUpRoom() const;

  int DeathPenalty();
  // The seconds that a death keeps it in the church.
  float FullChurchTime() const;
  void EnterChurch();
  // End the time in the church, or the rest, for diamonds. False when the town has too few.
  bool Revive(bool /*unused*/ = false);
  bool Rest(bool /*unused*/ = false);
  // The diamonds that end a wait in the church (kRevival) or at the hotel (kRest) of that many
  // seconds now.
  static int BuyOffPrice(Rush wait, float timer);
  HeroStatus HeroState() const;

  // ---- Material orders (HeroTasks.cpp)

  void CommitTask();

  // ---- Visits and paths (HeroVisits.cpp)

  void ResetVisitMap();
  // The location code of a place it has yet to visit, or -1.
  int NextVisitIndex();
  void SetVisited(location_type place, int visited);
  bool IsShopSaling(location_type /*shop*/) const { return true; }
  bool IsHasItemForSaling(location_type /*shop*/) const { return true; }

  // Takes a route (goal first), unless one is still pending.
  void SavePath(const std::vector<int>& route);
  int GetDistance(const std::vector<int>& route, bool withCurrentLeg) const;
  int GetNextPathIndex() const { return path.empty() ? -1 : path.back(); }
  void ArrivedNextPathIndex();
  bool IsArrived() const { return path.empty(); }

  // The floor to fight on: region * 100 + 1 in the dungeon, + 99 in the wilds.
  int MapIndex(bool dungeon) const;
  // The name of a floor's region, or its log token.
  static std::string MapIndexStr(int floorCode, bool tagged);
  static bool IsMapOpened(int floorCode);

  // ---- Its team (HeroTeam.cpp)

  bool IsLeader() const { return leaderId == ID(); }
  bool HasTeam() const { return leaderId != kNoLeader; }
  // Itself when it leads; null without a team.
  Hero* findLeader();
  // The adventurers of memberIds that are still in town.
  std::vector<Hero*> Members() const;
  // A leader dissolves its team, a member walks out of it.
  void LeaveTeam();
  // Drops its own side of every team and battle link; nobody else is told.
  void ForgetTeam();
  int TeamHeroMaxLevel();
  int GetTargetCountFromMembers(const std::vector<int>& classIds) const;
  bool HasWarriorMember() const;
  void SetTeamTmpWaitingTime(float step);
  void SetTmpWaitingTime(float seconds) { tmpWaitingTime = seconds; }

  // ---- Walking and being watched (HeroMovement.cpp, HeroTracing.cpp)

  // Starts a leg, and moves its figure wherever one is on show.
  void MovingTo(engine::Vec2 from, engine::Vec2 to, TalkKeys talk, int speed, float delay);
  // True once the leg is over.
  bool UpdateMovingTime(float dt);
  bool IsMovingCompleted() const { return move.elapsed >= move.duration; }
  engine::Vec2 GetPostion() const;
  // Puts its figure on a stage and walks it along what is left of the current leg. An interior
  // calls this for everybody present when it opens.
  void ArmMovingTo(Stage stage, float delay = 0.f, TalkKeys talk = {}) const;
  // The road is opened on a walk that has gone on behind its curtain: the leg is stretched or
  // shortened by a fifth at most, and picks up between its half and its end.
  void RetimeLegForTheRoad(engine::Random& random);
  // Each shows something only by the chance that the speech table gives.
  void ShowEmoji(TalkKeys talk) const;
  void ShowTalk(Stage stage, TalkKeys talk) const;

  // Whether the player follows it, or it or one of its members.
  bool IsTracing() const;
  bool IsMemberTracing() const;
  // Opens the view of wherever it is, and names the place on the follow panel. Set the
  // registry's traced id first.
  void DoTracing();
  // The floor code of the battle view that following it opens, its road's negated on the way home;
  // none where it is in town or its team is between battles.
  std::optional<int> FollowedBattleFloor() const;
  std::string PositionText(bool /*unused*/ = false) const;

  // ---- Who it is

  int nameId = 0;  // A row of the name table, or minus the spId.
  std::string generatedName = "HeroName";
  std::string customName;
  int gender = 0;
  int picture = 0;  // Which of the three faces of its class and gender.
  int classId;
  int spId;  // A row of the special-adventurer table, or kOrdinary.
  int quality = 1;
  int favourite = 0;  // 1 when the player has marked it.

  // ---- What it has

  int level = 1;
  std::int64_t exp = 0;
  std::int64_t nextLevelExp = 0;
  std::int64_t coin = 0;
  std::int64_t reputation = 0;
  float food = 0.f;
  int fatigue = 0;              // Rest points: low means tired.
  IntMap talents;               // Gift id -> level.
  IntMap bonuses;               // HeroBonus kind -> percent, from the talents.
  IntMap skills;                // Studied gift id -> level 1..3.
  IntMap skillBonuses;          // HeroBonus kind -> percent, from the studied skills.
  std::vector<int> skillOffer;  // Gift ids on offer; negated once learned.
  IntMap bag;                   // Its own goods: item or material id -> count.
  IntMap townBag;               // Loot found while employed, owed to the town.
  IntMap equipment;             // Slot - 1 -> item id.

  // ---- What it is doing

  float hireTimer = 0.f;       // Its Employment, in the number that the save keeps.
  int mission = 0;             // On a leader, its mission; below 0, the code of its expedition.
  int mapIndex = 199;          // Region * 100 + floor where the player sent its team.
  int leaderId = kNoLeader;    // Its own id when it leads.
  std::vector<int> memberIds;  // On a leader, the others in the order they joined.
  BattleResult battleResult = BattleResult::Pending;
  State<Hero>* savedBattleState = nullptr;  // Where it goes on when the battle is torn down.
  int worldExpTally = 0;                    // Town experience won in this dungeon.
  int churchFee = 0;                        // What it gave at its last death.

  float waitTime = 0.f;
  float churchTime = 0.f;
  float squareTime = 0.f;  // Its stay at the plaza.
  float eventTime = 0.f;   // Until its plaza event.
  float tmpWaitingTime = 0.f;
  float membersWaitingTime = 0.f;

  IntMap visitMap;  // Location code -> 1 when visited or closed.
  location_type walkTarget = location_type::GateOut;
  std::vector<int> path;  // Town-map nodes still to reach, the next one last.
  int travelled = 0;      // Along the path, counted at the end of each leg.
  int pathLength = 0;
  move_ move;

 private:
  // The record in compact JSON.
  std::string WriteRecord() const;
  // Repairs what is out of range. A record without a sound "info" is refused and changes
  // nothing; any other damaged array reads as empty.
  bool ReadRecord(const Json& record);
  void ReadInfo(const Json& info);

  void OpenTracedPlace();
  void UpdateLevel();
  void DropForeignSkills();
  bool MeetsClassTerms(int from, int to) const;
  int ChangeClass(int from, int to);

  std::unique_ptr<StateMachine<Hero>> fsm_;
  location_type location_ = location_type::GateBack;
  location_type previousLocation_ = location_type::GateBack;
};

// How many guests the hotel has rooms for.
int HotelRooms();

// The interior that shows a place; none for the gate and the land beyond it.
std::optional<Stage> InteriorAt(location_type location);

namespace Helper {

// Whether an adventurer of that level may learn a battle skill's level.
bool CanStudyNewSkill(int skillId, int skillLevel, int heroLevel);
// Whether key (skill id + level) is above every level of that skill in `known`. Pruning leaves
// only the highest level there, or none when the key is about to take its place.
bool CanStudyNewSkill(int key, std::map<int, int>& known, bool prune);

}  // namespace Helper
