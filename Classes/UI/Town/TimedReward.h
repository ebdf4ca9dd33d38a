#pragma once

#include <cstdint>

#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/TimedRewards.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Town/TownEvents.h"

// What tells one timed reward from another.
struct TimedRewardTerms {
  // The design constant with the seconds between claims.
  Tuning::Name period;
  std::int64_t TownState::*start;
  int (*grant)(DataManager& town);
  const char* tickName;
  const char* replyEvent;
};

// A reward on the map that ripens by the device's clock, and is paid once the server's clock
// agrees. T supplies `kTerms`.
template <class T>
class TimedReward : public Screen<T> {
 public:
  // Starts counting.
  void OnBack();
  // Shows how far the period has come. True when it is over.
  bool UpdateState();
  // Claims.
  void OntBtn(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void OnServerTime(const EventData& event);

  Sprite* mTimeBar = nullptr;
  Label* mTime = nullptr;
  Button* mBtn = nullptr;
  Label* mReward = nullptr;
};

// The fountain's diamonds.
class UIPlazaReward final : public TimedReward<UIPlazaReward> {
  SCREEN(UIPlazaReward)
 public:
  static constexpr TimedRewardTerms kTerms{"World.FountainTime"_tuning, &TownState::plazaRewardTime,
                                           &GetPlazaReward, "PlazaRewardTick",
                                           TownEvent::kFountainClockRead};
};

// The houses' rent.
class UITownReward final : public TimedReward<UITownReward> {
  SCREEN(UITownReward)
 public:
  static constexpr TimedRewardTerms kTerms{"World.HousesLvGoldTime"_tuning,
                                           &TownState::townRewardTime, &GetTownReward,
                                           "TownRewardTick", TownEvent::kRentClockRead};
};
