#pragma once

#include "Classes/View/TownView.h"
#include "engine/scene/Node.h"

class MainTown;
class UITown;

// The town's rules, shown on the game's screens. The HUD and the town map hand themselves over
// once they have entered and take themselves back as they start to leave; the view calls only
// what it was handed, and never one that has gone.
class ScreenTownView final : public TownView {
 public:
  static void Install();

  static void Attach(UITown& hud);
  // Only the one attached is taken back: an older copy going leaves a newer one in place.
  static void Detach(const UITown& hud);
  static void Attach(MainTown& map);
  static void Detach(const MainTown& map);
  // The HUD's parent, which holds the map, the HUD and the screens opened beside them; null while
  // the HUD is not up.
  static engine::Node* HudLayer();

  bool IsOpen(Stage stage) const override;
  bool IsHudOpen() const override;
  void OpenInterior(Stage stage, int heroId) override;
  void CloseInterior(Stage stage) override;

  // ScreenTownViewFigures.cpp
  void MoveFigure(Stage stage, int heroId, const FigureWalk& walk) override;
  void SetStreetFigureVisible(int heroId, bool visible) override;
  void ShowEmoji(int heroId, int emojiId, BubbleTiming timing) override;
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
  void RefreshStore() override;

 private:
  // Null while that stage is not open.
  static engine::Node* WalkerLayer(Stage stage);

  static engine::Weak<UITown> s_hud;
  static engine::Weak<MainTown> s_map;
};
