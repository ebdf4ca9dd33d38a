/*
 * Moves short-lived particles and draws each as a textured square whose size and colour change
 * with age. setStyle() resets the emission state that update() then spends: the living are moved
 * and the expired removed before emit() adds births. draw() changes none of this and turns each
 * age into a share of life.
 */
#include "engine/scene/Particles.h"

#include "engine/base/Random.h"

namespace engine {
namespace {

float around(float variation) {
  return Random::display().real(-1.f, 1.f) * variation;
}

float sample(Spread spread) {
  return spread.mean + around(spread.variation);
}

Color mix(Color from, Color to, float t) {
  const auto part = [t](float a, float b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
  return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a)};
}

}  // namespace

void Particles::setStyle(ParticleStyle style) {
  style_ = std::move(style);
  texture_ = TextureCache::instance().load(style_.picture);
  emitting_ = true;
  elapsed_ = 0.f;
  // A duration of 0 owes the whole count up front: the next update() emits it and then ends the
  // emission, as elapsed_ is not below 0.
  owed_ = style_.duration == 0.f ? static_cast<float>(style_.count) : 0.f;
  setUpdates(true);
}

void Particles::emit() {
  const Vec2 velocity =
      Transform::place({}, -sample(style_.direction)).apply(Vec2{sample(style_.speed), 0.f});
  particles_.push_back({position(),
                        {around(style_.area.x), around(style_.area.y)},
                        velocity,
                        sample(style_.startSize),
                        sample(style_.spin),
                        std::max(0.01f, sample(style_.life))});
}

void Particles::update(float dt) {
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity += style_.gravity * dt;
    particle.offset += particle.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!emitting_) return;
  owed_ += dt * static_cast<float>(style_.count) / std::max(0.01f, style_.life.mean);
  // At a count of 50 and a mean life of 1 s, a dt of 0.1 owes 5 births. Those that find the count
  // full are dropped, not saved up.
  for (; owed_ >= 1.f; owed_ -= 1.f) {
    if (std::ssize(particles_) < style_.count) emit();
  }
  elapsed_ += dt;
  emitting_ = style_.duration < 0.f || elapsed_ < style_.duration;
}

void Particles::draw(Canvas& canvas, const Pen& pen) {
  if (!texture_) return;
  // Origins are in the parent's space, so the inverse keeps a birth point in place when the node
  // moves.
  const Transform fromParent = toParent().inverse();
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const Vec2 at = fromParent.apply(particle.origin) + particle.offset;
    const float side = particle.size * std::lerp(1.f, style_.endScale, t);
    canvas.draw(*texture_,
                {pen.transform * Transform::place(at, particle.spin * particle.age),
                 pen.tint * mix(style_.startColor, style_.endColor, t), pen.blend},
                {-side / 2, -side / 2, side, side});
  }
}

}  // namespace engine
