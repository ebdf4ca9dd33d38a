#pragma once

#include "engine/layout/LayoutRoot.h"
#include "engine/render/HandRest.h"
#include "engine/render/KeptPicture.h"
#include "engine/scene/Node.h"

// The room of an interior that is wider than the stage, which a hand drags sideways. Dragged, the
// whole room moves, and a window would paint every layer of it in each frame: the room's picture,
// its lamps, counters and keepers. So what lies under the adventurers is drawn through a picture
// kept of it, which a frame copies, painting into it only what moves there (the fire, the flames,
// the motes, the keepers); the adventurers and what stands in front of them are drawn over it as
// ever, in the same order.
class RoomFloor final : public engine::Node {
 public:
  RoomFloor() { setUpdates(true); }

  // As the player's drag has moved the room from where it was.
  void MovedByHand(engine::Vec2 from) { handRest_.moved(from, position()); }
  const engine::KeptPicture& Picture() const { return picture_; }

  void update(float dt) override;

 protected:
  void drawBranch(engine::Canvas& canvas, const engine::Pen& pen) override;
  void onExit() override { picture_.letGo(); }

 private:
  static inline const bool RoomFloorLoader = engine::registerLayoutClass<RoomFloor>("RoomFloor");

  engine::KeptPicture picture_;
  // Since the player last moved the room.
  engine::HandRest handRest_;
};
