#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A value drawn anew for each particle.
struct Spread {
  float mean = 0.f;
  float variation = 0.f;
};

struct ParticleStyle {
  std::string picture;
  // At most this many live at once; they are born at a rate that keeps up that number.
  int count = 50;
  // Seconds of emitting; negative is for ever, and 0 is one burst.
  float duration = -1.f;
  Spread life{1.f};
  Spread speed;
  // Degrees anticlockwise from the right.
  Spread direction{90.f, 180.f};
  Spread spin;
  Spread startSize{16.f};
  // The size at death, as a share of the size at birth.
  float endScale = 1.f;
  // Births fall this far to either side of the node.
  Vec2 area;
  Vec2 gravity;
  Color startColor;
  Color endColor{255, 255, 255, 0};
};

// Sparks, smoke or snow. Particles stay where they were born when the emitter moves.
class Particles : public Node {
 public:
  Particles() = default;
  explicit Particles(ParticleStyle style) { setStyle(std::move(style)); }

  // Starts emitting afresh.
  void setStyle(ParticleStyle style);
  const ParticleStyle& style() const { return style_; }
  // Lets the living particles run out.
  void stopEmitting() { emitting_ = false; }
  std::size_t liveCount() const { return particles_.size(); }

  void update(float dt) override;

 protected:
  void draw(Canvas& canvas, const Pen& pen) override;

 private:
  struct Particle {
    Vec2 origin;
    Vec2 offset;
    Vec2 velocity;
    float size;
    float spin;
    float life;
    float age = 0.f;
  };

  void emit();

  ParticleStyle style_;
  TextureRef texture_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0.f;
  float owed_ = 0.f;
};

}  // namespace engine
