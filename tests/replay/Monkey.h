#pragma once

#include <string>

#include "engine/math/Math.h"
#include "platform/Random.h"
#include "replay/Hand.h"

namespace replay {

/// Plays without sense: random taps, drags, back keys, absences and jumps of the clock.
class Monkey {
public:
  /// The run's seed decides what it does.
  explicit Monkey(Session& session);

  /// Throws, naming the input, when one leaves an exception uncaught or a balance negative or not finite.
  void Play(int inputs);

private:
  void Act();
  void TapTarget();
  engine::Vec2 AnyPixel();
  double AnySpan();

  Session& session;
  Hand hand;
  platform::Random random;
  std::string doing;
};

}  // namespace replay
