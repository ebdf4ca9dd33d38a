#pragma once

#include "engine/layout/LayoutRoot.h"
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
  // Drawn through its kept picture until it has been still this long, and the picture is let go
  // a while later, so that a hand that drags it to and fro finds it there.
  static constexpr float kDrawnThroughPictureFor = 0.25f;
  static constexpr float kPictureKeptFor = 3.f;

  RoomFloor() { setUpdates(true); }

  // As the player's drag moves the room.
  void MovedByHand() { stillFor_ = 0.f; }
  const engine::KeptPicture& Picture() const { return picture_; }

  void update(float dt) override;

 protected:
  void drawBranch(engine::Canvas& canvas, const engine::Pen& pen) override;
  void onExit() override { picture_.letGo(); }

 private:
  static inline const bool RoomFloorLoader = engine::registerLayoutClass<RoomFloor>("RoomFloor");

  engine::KeptPicture picture_;
  // Seconds since the player last moved the room.
  float stillFor_ = kPictureKeptFor;
  // The window's last frame drew the room through its picture.
  bool drawnThrough_ = false;
};
