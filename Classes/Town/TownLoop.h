#pragma once

#include <map>
#include <string>

// What the town gained while the player was away.
struct OfflineReport {
  int offlineTime = 0;      // Seconds away, capped and then raised by the town's class.
  int trueOfflineTime = 0;  // The seconds that were credited.
  int newExp = 0;
  int newCoin = 0;
  std::map<int, int> newMap;  // Item or material id -> count gained.
  int newLog1 = 0;            // Lines added to the town's log.
};

// Moves the world on: tick by tick while the player is there, and in long strides for the time
// away. The main scene owns one and supplies the schedules and the screens.
class TownLoop {
 public:
  // Of both Tick and ReplayStep.
  static constexpr float kInterval = 0.1f;
  // Before the first ReplayStep.
  static constexpr float kReplayDelay = 0.5f;

  // Every battle, then every adventurer, then the vault's cap. Does nothing during a catch-up.
  void Tick(float dt) const;

  // Takes the slot's time away, if it earns a catch-up, and grants at once what is too long to
  // replay. True when there is something to replay: show the overlay and call ReplayStep.
  bool StartCatchUp(bool tutorialOpened);
  // The same for a time that has been credited already.
  void BeginCatchUp(int credited);
  // Replays up to three minutes. False once the catch-up is over and the report is complete.
  bool ReplayStep();
  bool IsCatchingUp() const { return remaining_ > 0; }
  // For the overlay's bar: from 0.1 to 1.
  float Progress() const;
  // What the overlay says; it changes now and then. Empty when there are no tips.
  const std::string& Tip() const { return tip_; }
  const OfflineReport& Report() const { return report_; }

  // Charges the time since the last save against the countdown of the missions on offer.
  static void CatchUpMissionOffers();
  // Takes a minute's toll of everybody's rest; the HUD calls it before each autosave.
  static void TireAdventurers();

 private:
  // What the report measures.
  struct Holdings {
    int exp = 0;
    int coin = 0;
    std::map<int, int> goods;
    int logLines = 0;
  };

  static Holdings Measure();
  void DrawTip();
  void FinishReport();

  // In half seconds of the town's time.
  int remaining_ = 0;
  int total_ = 0;
  Holdings start_;
  OfflineReport report_;
  std::string tip_;
  static inline int stepsSinceTip_ = 0;
};

// The experience gathered within the town's current level, and what the next level takes.
struct LevelProgress {
  float gathered = 0.f;
  float needed = 0.f;
};
LevelProgress TownLevelProgress(float exp);

namespace Helper {

// What `now` has more of than `before`.
std::map<int, int> DiffMap(const std::map<int, int>& now, const std::map<int, int>& before);
// Adds the loot that a player team's leader has yet to hand in.
void MergeTeamMap(int team, std::map<int, int>& goods);
// How far a total of experience reaches into the town's current level, from 0 to 1.
float CalWordExpPercent(float exp);

}  // namespace Helper
