#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "engine/render/HandRest.h"
#include "engine/render/KeptPicture.h"

class UIMissonDot;

// The world map: a pin and a list entry for each mission on offer, and the open dungeons.
class UIMisson final : public Dialog<UIMisson> {
  SCREEN(UIMisson)
 public:
  static constexpr int kNoSelection = MapEvent::kNoSelection;

  static UIMisson* createNode(const std::string& layout = "UIMisson2.ccbi") {
    return Dialog::createNode(layout);
  }
  // A map made before its tap, as the pointer came over the button that opens it: it lists the
  // missions on offer again as it enters, those of that moment, as a map made then does.
  void ListMissionsAgainAsItEnters() { listsAgain_ = true; }

  // Pin i shows slot i of the list; the markers close up. Animated pins pop up.
  void LoadTask(const MissionList& list, bool animate);
  // The marker of a slot of the mission list, or null.
  UIMissonDot* MarkerAt(int slot) const;
  // The same on the open map; null when the map is closed.
  static UIMissonDot* OpenMarker(int slot);
  // Shows the countdown and the price of a refresh, and returns that price.
  int UpdateMissonTime();
  void UpdateFubenState();

  void UpdateMissionSelectState(int slot);
  void UpdateMissionSelectState(const Sprite* pin);
  void UpdateDuplicateSelectState(int index);

  void OpenFuBen(int region);
  // Opens the dispatch dialog for the destination; false when it is open already.
  bool OpenDispatch(int destination);
  // Glides the map until the target is as near the middle of the screen as the edges allow.
  void AutoMoveMap(const Node* target);
  // Stands a dialog's frame at the side of the screen where it will not cover the target.
  void PlaceBeside(Node* frame, const Node* target) const;
  // Leaves only the map, as the backdrop for following an expedition.
  void HideUi();

  // The button of a pin, whose holder is tagged by the pin's mission.
  void ClickItem(Sender pin, Event);
  // Asks first, and draws the missions again on Yes.
  void OnFlushClick(Sender, Event);
  // Pays for drawing the missions on offer again, and shows them.
  void RefreshMissions();
  // Slides the list of missions out of the way, or back.
  void SlideList(bool away);
  void OnToLeftClick(Sender, Event) { SlideList(true); }
  void OnToRightClick(Sender, Event) { SlideList(false); }
  // The picture that the dragged map is drawn through, for the tests.
  const engine::KeptPicture& MapPicture() const { return mapPicture_; }
  // The picture of the clouds over the dungeons still shut, if any are.
  static std::vector<std::string> CloudPictures();

 private:
  static constexpr int kDungeons = 7;

  void Bind(Binder& b) override;
  void Loaded() override;
  void Entered() override;
  void Leaving() override;
  void update(float dt) override;
  void drawBranch(engine::Canvas& canvas, const engine::Pen& pen) override;

  // The list where the player left it, and the missions on offer in it and on the map.
  void ShowTownsMissions();
  void ShowClouds();
  void ListenToParts();
  // Opens the offer of a mission chosen in the list, beside its pin.
  void ShowOffer(int missionId);
  void ShowIntro(int missionId);
  // Turns to an expedition's marker and asks how large a team to send there.
  void AskExpedition(int markerTag);
  Vec2 ListPosition() const;
  Vec2 ClampMap(Vec2 position) const;
  void DragMap(Vec2 step);

  // The list is as the player left it when the map is opened again.
  static inline bool s_listAway = false;

  std::array<Sprite*, DataManager::missionSlotCount> mButton{};
  std::array<Button*, kDungeons> mFuben{};
  Node* mBg = nullptr;
  Node* mCloudContainer = nullptr;
  Node* mTaskSprite = nullptr;
  Node* mCurrencyBar = nullptr;
  ScrollView* mContainer = nullptr;
  Button* toLeftButton = nullptr;
  Button* toRightButton = nullptr;
  Label* mNeedDiamond = nullptr;
  Label* mFlushTime = nullptr;
  // The price of a refresh that mNeedDiamond shows, which the refresh pays.
  Quote price_;
  // While dragged, and for a moment after, the map is drawn through a picture kept of it; the
  // picture goes a while after the last drag.
  engine::KeptPicture mapPicture_;
  engine::HandRest handRest_;
  bool listsAgain_ = false;
};
