/*
 * Plays three kinds of attack as timed actions, counted back from landsAfter, the seconds until
 * the blow is due. The dash and the bow shot run on the attacker's own figure, while the bolt is a
 * separate sprite beside it that runs its own actions. The arrow and the bolt remove themselves.
 */
#include "Classes/UI/Battle/Strikes.h"

#include <cmath>
#include <numbers>

#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/Screen.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kDashSeconds = 0.4f;
// From the start of the attack animation to its blow, and from there to the way back.
constexpr float kSwingSeconds = 0.32f;
constexpr float kFollowThroughSeconds = 0.3f;
constexpr float kReach = 130.f;

constexpr float kBoltFlightSeconds = 0.45f;
constexpr float kBurstSeconds = 0.25f;
constexpr float kArrowFlightSeconds = 0.25f;
constexpr Vec2 kChest{0, 80};
constexpr int kMissileLayer = 1000;

float FacingOf(const MyArmature& figure) {
  return figure.IsAdventurer() ? 1.f : -1.f;
}

}  // namespace

void CloseInAndStrike(MyArmature& attacker, Vec2 target, float landsAfter) {
  // The dash is fixed now and played back negated, which returns the figure to its place. An
  // adventurer at x 300 with a target at 900 moves 470 and stops 130 short.
  const Vec2 from = attacker.position();
  // Companions keep part of their spacing, so that they do not strike from one spot.
  const Vec2 dash{target.x - FacingOf(attacker) * kReach - from.x, (target.y - from.y) * 0.4f};
  // With landsAfter 1.5 the run starts at 0.78, the swing at 1.18 and the way back at 1.8.
  attacker.run(act::sequence({
      act::delay(landsAfter - kSwingSeconds - kDashSeconds),
      act::moveBy(kDashSeconds, dash, engine::Ease::InOut),
      act::call([&attacker] { attacker.play("attack", MyArmature::kNoOffset, false); }),
      act::delay(kSwingSeconds + kFollowThroughSeconds),
      act::moveBy(kDashSeconds, -dash, engine::Ease::InOut),
  }));
}

void ShootArrow(MyArmature& archer, Vec2 target, float landsAfter) {
  const auto loose = [&archer, target] {
    // Measured at release, from foot to foot; as the arrow starts at chest height, it also arrives
    // there.
    const Vec2 way = target - archer.position();
    Sprite* arrow = archer.parent()->addChild(make<Sprite>("battle_arrow.png"), kMissileLayer);
    arrow->setPosition(archer.position() + kChest);
    arrow->setRotation(-std::atan2(way.y, way.x) * 180.f / std::numbers::pi_v<float>);
    arrow->run(act::sequence({act::moveBy(kArrowFlightSeconds, way), act::removeSelf()}));
  };
  archer.run(act::sequence({
      act::delay(landsAfter - kArrowFlightSeconds - kSwingSeconds),
      act::call([&archer] { archer.play("attack", MyArmature::kNoOffset, false); }),
      act::delay(kSwingSeconds),
      act::call(loose),
  }));
}

void ThrowBolt(MyArmature& caster, Vec2 target, float landsAfter) {
  const Vec2 from = caster.position() + Vec2{FacingOf(caster) * 72, 128.f};
  const Vec2 to = target + kChest;
  // Serves as both control points, so halfway the bolt is 72 above the straight line, not 96.
  const Vec2 crest = (from + to) * 0.5f + Vec2{0, 96};
  const char* picture = caster.IsAdventurer() ? "battle_bolt.png" : "battle_hex.png";
  Sprite* bolt = caster.parent()->addChild(make<Sprite>(picture), kMissileLayer);
  bolt->setPosition(from);
  bolt->setScale(0);
  // Spins beside the sequence below for the bolt's whole life, burst included.
  bolt->run(act::rotateBy(landsAfter + kBurstSeconds, FacingOf(caster) * 720));
  bolt->run(act::sequence({
      act::scaleTo(landsAfter - kBoltFlightSeconds, 1, engine::Ease::Out),
      act::bezierTo(kBoltFlightSeconds, crest, crest, to),
      act::parallel(
          {act::scaleTo(kBurstSeconds, 2.6f, engine::Ease::Out), act::fadeOut(kBurstSeconds)}),
      act::removeSelf(),
  }));
}
