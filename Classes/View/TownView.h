#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Config/RewardKind.h"
#include "Classes/View/TownStage.h"
#include "engine/base/Geometry.h"

class Team;

// All that the town's rules may ask of the screen. This default shows nothing and has nothing
// open, so the world runs without a window; the game installs the real one. Adventurers are
// named by id, and no call waits for the player.
class TownView {
 public:
  // What is left of an adventurer's leg, in the coordinates of the stage's walker layer.
  struct FigureWalk {
    engine::Vec2 from;
    engine::Vec2 to;
    float seconds = 0.f;
    float delay = 0.f;
    float scale = 1.f;
    bool onStreet = false;  // Walks on from leg to leg; elsewhere it stands between them.
    bool placeOnly = false;
  };
  // Something over an adventurer's head: it appears after `delay` and stays for `seconds`.
  struct BubbleTiming {
    int delay = 0;
    int seconds = 0;
  };
  // A running expedition: its row in the expedition table and its end on the wall clock.
  struct Expedition {
    int id = 0;
    std::int64_t endTime = 0;
  };

  static TownView& Instance() { return installed_ ? *installed_ : Blank(); }
  // The view must outlive its use. Null goes back to the default.
  static void Install(TownView* view) { installed_ = view; }

  virtual ~TownView() = default;

  // ---- Stages

  // Whether the stage's screen is open.
  virtual bool IsOpen(Stage) const { return false; }
  // Whether the HUD is up. Interiors and the battle view open beside it, and only then.
  virtual bool IsHudOpen() const { return false; }
  // Adds the interior to the HUD's parent with z-order and tag 1. Called only while the HUD is
  // up and the interior is not. The church also keeps the adventurer and shows its church time.
  virtual void OpenInterior(Stage, int /*heroId*/) {}
  // Removes the interior if it is open.
  virtual void CloseInterior(Stage) {}

  // ---- Figures, tagged with the adventurer's id in the stage's walker layer

  // Makes the figure or takes the one that is there, puts it at `from` and plays "walk" on the
  // street, "stand" elsewhere. With placeOnly that is all; otherwise an interior names it, and its
  // running move is replaced by (delay, face the goal, "walk", move, and "stand" unless on the
  // street). The followed adventurer's figure, once it sets off, is the one its interior keeps
  // in view.
  virtual void MoveFigure(Stage, int /*heroId*/, const FigureWalk&) {}
  // Shows or hides the figure on the town map, if it has one. One that stops short of a door that
  // lies off the streets is first seen walking up to it.
  virtual void SetStreetFigureVisible(int /*heroId*/, bool /*visible*/) {}
  // Pops "emoji<id>.png" up over the figure on the town map, unless it has one already.
  virtual void ShowEmoji(int /*heroId*/, int /*emojiId*/, BubbleTiming) {}
  // A speech bubble on the figure's name label, in place of any earlier one.
  virtual void ShowSpeech(Stage, int /*heroId*/, const std::string& /*text*/, BubbleTiming) {}

  // ---- Following a team out of town

  virtual bool IsBattleViewOpen() const { return false; }
  // Has the HUD open the battle view of a floor; the code is negated on the way home.
  virtual void OpenBattleView(int /*floorCode*/) {}
  // Closes the battle view if it is open, as its back button does. Following goes on.
  virtual void CloseBattleView() {}
  // Hides the fallen of a side that has just been put on stage in the middle of its battle
  // (UIBattleSence::UpdateAniShowState), if the scene is open. The scene has the battle bring
  // their members to 0 hit points as it does (Team::ZeroFallenGroups): only a watched side has
  // that done to it here.
  virtual void ShowFallen(Team&) {}
  // Opens the mission map, without its currency bar, under the overlay of a running expedition.
  virtual void OpenExpeditionView(const std::optional<Expedition>&) {}
  // Sets the place label of the follow panel if it is open.
  virtual void ShowTracedPlace(const std::string& /*place*/) {}
  // Asks whether to break off the adventurer's expedition; Yes calls Recall(hero, true, false).
  virtual void ConfirmExpeditionRecall(int /*heroId*/) {}

  // ---- The rest of the town

  // Floats a coin over the hotel or a shop (buildings 4 to 7), unless one is floating already.
  virtual void ShowCoin(int /*building*/) {}
  // Redraws the mission map's markers from the mission list, if the map is open.
  virtual void RefreshMissionMap() {}
  // A save is a good moment to give back the pictures that nothing shows.
  virtual void PurgeUnusedPictures() {}
  // Refreshes the HUD's count of adventurers, if the HUD is up.
  virtual void UpdateHeroCount() {}
  // Adds the loot pop-up UIBoxDrop with these rewards to the running scene.
  virtual void ShowLoot(const std::vector<Reward>&) {}
  // The advisor has a new message: if the HUD is up, show the parent of its advisor button and
  // give the button that portrait; if the advisor's screen is open, reload its rows.
  virtual void ShowAdvice(const std::string& /*portrait*/) {}

 private:
  static TownView& Blank() {
    static TownView blank;
    return blank;
  }

  static inline TownView* installed_ = nullptr;
};
