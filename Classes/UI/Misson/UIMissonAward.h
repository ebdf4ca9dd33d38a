#pragma once

#include "Classes/UI/Misson/MissionSummary.h"

// A mission on offer: its story and what it pays.
class UIMissonAward final : public Dialog<UIMissonAward> {
  SCREEN(UIMissonAward)
 public:
  using Screen::createNode;
  static UIMissonAward* createNode(int missionId);
  void UpdateInfo(int missionId);
  void UpdateAward(int missionId);
  Node* Frame() const { return summary_.Frame(); }
  // The world map that shows the offer; it accepts nothing while the map is closed.
  void SetMap(Node& map) { map_ = &map; }
  // Accepts, and lets the giver speak.
  void Accept();
  // Also called by the tutorial, without a sender.
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void Explain(int wordId);

  MissionSummary summary_;
  Sprite* mMissonStar = nullptr;
  Label* mMissonInto = nullptr;
  Sprite* mOpenMapIndex = nullptr;
  Button* mAcceptMisson = nullptr;
  int missionId_ = kNoTag;
  engine::Weak<Node> map_;
};
