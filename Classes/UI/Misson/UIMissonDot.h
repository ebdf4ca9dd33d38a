#pragma once

#include <string>
#include <vector>

#include "Classes/UI/Common/Screen.h"

// One entry of the map's mission list, which also keeps the mission's pin up to date. Its tag is
// the mission id, and Self() is the selected entry.
class UIMissonDot final : public Screen<UIMissonDot> {
  SCREEN(UIMissonDot)
 public:
  void SetPin(Sprite* pin) { pin_ = pin; }
  // The world map whose list holds the entry; it chooses nothing while the map is closed.
  void SetMap(Node& map) { map_ = &map; }
  void UpdateInfo(int missionId);
  void UpdateState();
  void OnClick(Sender, Event);
  // Follows the team that is on the mission, or else selects the entry and has the map show the
  // offer.
  void Choose();

  // Every picture that an entry and its pin may show, whatever its mission and its state.
  static std::vector<std::string> Pictures();

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  void ShowSelected(bool selected);
  static std::string PlatePicture(bool main, bool selected);
  // A pin of the grade, its mission neither under way nor won, under way, or won.
  static std::string PinPicture(int grade, bool running, bool won);
  static std::string MarkPicture(bool won);
  static void FollowTeam(int team);

  Button* mTaskButton = nullptr;
  Sprite* taskQuality = nullptr;
  Label* taskName = nullptr;
  Label* taskNPC = nullptr;
  Sprite* completeSprite = nullptr;
  Sprite* pin_ = nullptr;  // The map's, which outlives its list.
  bool isMain_ = false;
  engine::Weak<Node> map_;
};
