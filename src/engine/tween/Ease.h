#pragma once

namespace engine {

/// How a tween spreads its change over its time. `In` starts gently, `Out` ends gently.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The share of the change made at `time`, from 0 to 1. Exact at both ends; may overshoot between them.
float Evaluate(Ease ease, float time);

}  // namespace engine
