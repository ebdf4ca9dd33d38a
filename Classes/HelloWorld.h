#pragma once

#include <map>

#include "Classes/Town/TownLoop.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Profit/UIProfit4.h"

// The main scene's layer. It holds the map, the HUD and whatever opens over them, and keeps the
// world moving.
class HelloWorld final : public Screen<HelloWorld> {
  SCREEN(HelloWorld)
 public:
  // The scene of the town that is loaded.
  static engine::Scene* createScene();

  // What the last catch-up brought, for the report's screens. See OfflineReport.
  static inline int offlineTime = 0;
  static inline int trueOfflineTime = 0;
  static inline int newExp = 0;
  static inline int newCoin = 0;
  static inline std::map<int, int> newMap;
  static inline int newLog1 = 0;

 private:
  void Entered() override;

  void OnPackPaid(int packId);
  // Whether a lesson was opened.
  bool OpenTutorial();
  void StartCatchUp(bool tutorialOpened);
  void Replay();
  void ShowReplayProgress() const;
  void PublishReport() const;

  TownLoop loop_;
  // The page that shows the catch-up's progress, while it is open.
  engine::Weak<UIProfit4> replayPage_;
};
