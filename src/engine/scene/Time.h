#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the frame, in seconds.
class Time {
public:
  static constexpr float LongestFrame = 1.0f / 3;

  /// Game time: it runs at Scale(), and stands still while the game is paused.
  static double Now() { return now; }
  static float Delta() { return delta; }
  /// Time since the game started, as of the start of this frame. It never stands still.
  static double Real() { return real; }
  /// The frame's length whatever the scale.
  static float UnscaledDelta() { return unscaledDelta; }
  static std::int64_t Frame() { return frame; }

  static float Scale() { return scale; }
  /// Holds from the next frame on.
  static void SetScale(float value) { scale = value; }
  /// While anything holds it, game time stands still whatever the scale. Calls must pair up.
  static void Hold(bool hold) { holds += hold ? 1 : -1; }

private:
  friend class World;

  static inline double now = 0;
  static inline double real = 0;
  static inline float delta = 0;
  static inline float unscaledDelta = 0;
  static inline float scale = 1;
  static inline int holds = 0;
  static inline std::int64_t frame = 0;
};

}  // namespace engine
