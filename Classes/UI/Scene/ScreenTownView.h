/*
 * Implements the TownView interface through which the town's rules reach the screen. Install
 * registers the one instance, and from then on calls arrive through the overrides. The class has
 * no fields, so every call looks up the open screens and figures afresh.
 */
#pragma once

#include "Classes/View/TownView.h"

// The town's rules, shown on the game's screens. The town map is the one in its ViewSeat.
class ScreenTownView final : public TownView {
 public:
  static void Install();

  bool IsOpen(Stage stage) const override;
  bool IsHudOpen() const override;
  void OpenInterior(Stage stage, int heroId) override;
  void CloseInterior(Stage stage) override;

  // ScreenTownViewFigures.cpp
  void MoveFigure(Stage stage, int heroId, const FigureWalk& walk) override;
  void SetStreetFigureVisible(int heroId, bool visible) override;
  // Works on street figures alone, and is dropped while the figure still shows an emoji.
  void ShowEmoji(int heroId, int emojiId, BubbleTiming timing) override;
  // Hangs on the figure's name label, so a figure without one says nothing.
  void ShowSpeech(Stage stage, int heroId, const std::string& text, BubbleTiming timing) override;

  bool IsBattleViewOpen() const override;
  void OpenBattleView(int floorCode) override;
  void CloseBattleView() override;
  void ShowFallen(Team& side) override;
  void OpenExpeditionView(const std::optional<Expedition>& expedition) override;
  void ShowTracedPlace(const std::string& place) override;
  void ConfirmExpeditionRecall(int heroId) override;

  void ShowCoin(int building) override;
  void RefreshMissionMap() override;
  void PurgeUnusedPictures() override;
  void UpdateHeroCount() override;
  void ShowLoot(const std::vector<Reward>& rewards) override;
  void ShowAdvice(const std::string& portrait) override;
};
