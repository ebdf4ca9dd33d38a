#pragma once

#include <optional>
#include <string>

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
  // Leaves for the town of a slot. A name is given for a town that is founded now.
  static void EnterTown(int slot, const std::optional<std::string>& newName = std::nullopt);

  // What the last catch-up brought; the report's pages are opened with it.
  static inline OfflineReport lastReport;

 private:
  void Entered() override;

  void WaitForClock();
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
