#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace engine {

class Registry;

/// What a particle system emits and how that moves. A Vec2 is a range to draw from; lengths are in the
/// object's own units, times in seconds, and a curve runs over a particle's life from 0 to 1.
struct ParticleEffect {
  enum class Sprite { Glow, Disc, Star, Ring, Confetti };
  struct Burst {
    float time = 0;
    int count = 0;
  };

  static void Register(Registry& types);

  // When
  float duration = 1;
  bool loop = false;
  float rate = 0;  ///< A second.
  std::vector<Burst> bursts;

  // Where
  Vec3 box{0};      ///< Each particle starts somewhere in a box of this size,
  Vec3 scatter{0};  ///< and each burst somewhere in this one, and then all in one colour.
  Vec3 spread{1};   ///< Weighs the axes of the random direction: [1, 0, 1] makes a ring.

  // Motion
  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec3 velocity{0};  ///< Added to every particle's.
  float gravity = 0;
  float drag = 0;
  float spin = 0;  ///< At most, in degrees a second, either way.

  // Look
  Sprite sprite = Sprite::Glow;
  bool flat = false;  ///< Lies on the ground rather than facing the camera.
  Vec2 size{1};
  std::vector<Color> colors{Color()};
  float additive = 1;  ///< 1 only adds light; 0 covers what is behind.
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0.5f, 1}, {1, 0}};
};

}  // namespace engine
