#pragma once

#include <map>
#include <vector>

#include "Classes/UI/Common/Screen.h"
#include "engine/render/HandRest.h"
#include "engine/render/KeptPicture.h"

class SortNode;
class UIBuild11Effect;
class UIPlazaEffect;

// The town map: the buildings, the walkers and the weather, dragged about under the HUD.
class MainTown final : public Screen<MainTown> {
  SCREEN(MainTown)
 public:
  MainTown() { LetGoOnLanguageChange(roomAhead_); }

  // The church has a place on the map but no row in the building table.
  static constexpr int kChurch = 0;
  // Its z-order in the main scene: under the news bar, which is under everything else.
  static constexpr int kLayer = -2;

  // Draws each building by its state, after placing those that the town's class comes with.
  void UpdateBuilding();
  void UpdateBg();
  // Applies the current skin to the pictures and captions.
  void ShowSkin();
  // Shows the current skin and starts its music.
  void ChangeSkin();
  // Shows the current skin; with Event::UpInside its music starts too.
  void OnSkin(Sender, Event event);
  // Shows the unread news over the map, if there is a map. With `replay` it calls for attention.
  static void ShowNews(bool replay);
  // Floats a coin over a building, unless one is floating already.
  void ShowCoin(int building);

  // The armour shop's door lies off the streets, up a footpath from the node where its walkers
  // stop. For a walker that stops there, that footpath from the node to the door; otherwise none.
  static std::vector<Vec2> FootpathToDoor(Vec2 stop);
  // The tag of the action that walks a figure on to such a door and hides it there.
  static constexpr int kIntoDoorAction = 913;

  // Opens the screen of the building with this id, or says why it cannot. Nothing for an id
  // that has no door on the map.
  void Enter(int building);
  // What the building's door does, its handler's line written first as a tap writes it: for the
  // door itself, the strip of buildings and the tutorial. A building without a door opens nothing.
  void OpenDoor(int building);
  // The layout that the door of the building with this id opens, as the map's layout names it for
  // decoding while the finger is down; empty for an id with no door on the map.
  static std::string ScreenBehindDoor(int building);
  // The room behind the building's door made as it would open, not open, and its texts drawn
  // between frames: for the pointer resting on the door or on the building's slot of the bar. Held
  // while the pointer rests there, until a door opens.
  void MakeRoomAhead(int building);
  // The room made so, until a door opens or the pointer leaves; null before.
  const Node* RoomMadeAhead() const { return roomAhead_.get(); }
  const engine::KeptPicture& MapPicture() const { return mapPicture_; }
  void OpenBuilding(int building, Event) { Enter(building); }
  void OnBtn00(Sender, Event);
  void OnBtn01(Sender, Event);
  void OnBtn02(Sender, Event);
  void OnBtn03(Sender, Event);
  void OnBtn04(Sender, Event);
  void OnBtn05(Sender, Event);
  void OnBtn06(Sender, Event);
  void OnBtn07(Sender, Event);
  void OnBtn08(Sender, Event);
  void OnBtn09(Sender, Event);
  void OnBtn11(Sender, Event);
  void OnBtn13(Sender, Event);
  void OnBtn15(Sender, Event);

  // The walkers' figures, tagged with their adventurers' ids.
  SortNode* mHeroContainer = nullptr;

 private:
  struct Site {
    Sprite* picture = nullptr;
    Button* button = nullptr;
    // The church has none.
    Label* level = nullptr;
  };

  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;
  void update(float dt) override;
  // While the map is dragged, what lies under the walkers is drawn through a picture kept of it.
  void drawBranch(engine::Canvas& canvas, const engine::Pen& pen) override;

  void languageChanged() override {
    scheduleOnce("Plates", 0.f, [this] { FitNamePlates(); });
    Screen::languageChanged();
  }

  void FitNamePlates();
  void AddClouds();
  void DrawSite(int building, const Site& site);
  void ApplySkin();
  void MoveWithinBounds(Vec2 position);
  // As the player's drag or wheel moves the map.
  void MoveByHand(Vec2 position);
  // Tells the player when the building is missing.
  bool RequireBuilding(int building, int textCode);

  Sprite* mBg = nullptr;
  Node* mBtnContainer = nullptr;
  Sprite* mBuild08_ = nullptr;
  UIBuild11Effect* mBuild11Effect = nullptr;
  UIPlazaEffect* mPlazaEffect = nullptr;
  std::map<int, Site> sites_;
  engine::KeptPicture mapPicture_;
  // Since the player last moved the map.
  engine::HandRest handRest_;
  engine::Ref<Node> roomAhead_;
};

// Refills a loaded picture from another file, so that everything showing it changes at once.
void UpdateTexture(const std::string& cachedName, const std::string& file);
// The name of a picture's or a tune's version in the town's current skin.
std::string InTownSkin(const std::string& file);
