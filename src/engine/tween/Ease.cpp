#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
  constexpr float tenPercentOvershoot = 1.70158f;
  return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float period = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * pi / period);
}

/// Three ever higher hops and half of a fourth, all under the same gravity.
float Bounce(float t) {
  const auto hop = [x = t * 2.75f](float peak, float halfWidth) {
    return halfWidth * halfWidth - (x - peak) * (x - peak);
  };
  return std::fmax(std::fmax(hop(0.125f, 0.125f), hop(0.5f, 0.25f)),
                   std::fmax(hop(1.25f, 0.5f), hop(2.75f, 1)));
}

/// The `In` form of each family, in the order of `Ease`; the other two forms mirror it.
constexpr std::array families{Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};

}  // namespace

float Evaluate(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = families.at(index / 3);
  switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
}

}  // namespace engine
