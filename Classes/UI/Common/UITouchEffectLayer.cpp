/*
 * Follows the finger with a ribbon and sparks by listening to the dispatcher's events. Begin makes
 * both nodes, Follow moves them, and End drops the ribbon at once but lets the sparks burn out.
 * trail_ and sparks_ are set and cleared together, so a test of trail_ covers both.
 */
#include "Classes/UI/Common/UITouchEffectLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Ribbon.h"
#include "engine/scene/TouchDispatcher.h"

namespace {

// Shared by the sparks' life, the ribbon and the delay in End, so a change here reaches all three.
constexpr float kTouchFadeSeconds = 0.3f;
constexpr float kTrailShortestSegment = 0.2f;
constexpr float kTrailWidth = 16.f;
constexpr const char* kSparkPicture = "twinkle.png";
constexpr const char* kTrailPicture = "caitiao.png";

Node* MakeTouchSparks() {
  Node* sparks = make<engine::Particles>(engine::ParticleStyle{
      .picture = kSparkPicture,
      .count = 14,
      .life = {kTouchFadeSeconds, 0.08f},
      .speed = {220.f, 80.f},
      .spin = {0.f, 180.f},
      .startSize = {44.f, 14.f},
      .endScale = 0.3f,
      .area = {},
      .gravity = {},
      .startColor = Color::hex(0xffe9a0),
  });
  sparks->setScale(0.5f);
  return sparks;
}

}  // namespace

void UITouchEffectLayer::Entered() {
  using engine::TouchDispatcher;
  // Drawn by every tap, however long the screen has been still, the first one too: read as its
  // sparks were first drawn, the spark held the frame after the first tap on the title back.
  engine::TextureCache& cache = engine::TextureCache::instance();
  for (const char* picture : {kSparkPicture, kTrailPicture}) cache.keepUp(picture);
  cache.keepAhead("touch", {kSparkPicture, kTrailPicture});
  listen(TouchDispatcher::kBegan, [this](const EventData&) { Begin(); });
  listen(TouchDispatcher::kMoved, [this](const EventData&) { Follow(); });
  listen(TouchDispatcher::kEnded, [this](const EventData&) { End(); });
}

void UITouchEffectLayer::Begin() {
  // After a quick second tap the last sparks may still be waiting for their removal, so both tags
  // are cleared first.
  removeChildByTag(kTrailLayer);
  removeChildByTag(kSparksLayer);
  trail_ =
      make<engine::Ribbon>(kTrailPicture, kTouchFadeSeconds, kTrailShortestSegment, kTrailWidth);
  sparks_ = MakeTouchSparks();
  // Placed before they are added, so that neither starts at the layer's origin.
  Follow();
  addChild(trail_, kTrailLayer, kTrailLayer);
  addChild(sparks_, kSparksLayer, kSparksLayer);
}

void UITouchEffectLayer::Follow() {
  // No touch is being followed, so there is nothing to move.
  if (!trail_) return;
  const Vec2 finger = fromStage(engine::Director::instance().touches().touch().location);
  trail_->setPosition(finger);
  sparks_->setPosition(finger);
}

void UITouchEffectLayer::End() {
  if (!trail_) return;
  trail_->removeFromParent();
  sparks_->run(act::sequence({act::delay(kTouchFadeSeconds), act::removeSelf()}));
  // The sparks' node lives on until its action removes it. Forgetting it here leaves it where the
  // finger lifted and keeps a stale pointer from being used.
  trail_ = sparks_ = nullptr;
}
