#pragma once

#include <cstdint>

#include "core/time/DateTime.h"

namespace engine {
class Registry;
}

namespace Pellum {

/// A moment that a designer chose. In data: `2026-12-15` or `2026-12-15 18:30:00`.
struct DateTimePicker {
  static void Register(engine::Registry& types);

  std::int64_t Ticks() const { return ticks; }
  double Seconds() const { return static_cast<double>(ticks) / 1e7; }
  ::DateTime DateTime() const;

  std::int64_t ticks = 0;  ///< Of 100 ns, since 1970.
};

/// A duration that a designer chose. In data: `23d`, `1h 30m` or `45s`.
struct TimeSpanPicker {
  static void Register(engine::Registry& types);

  std::int64_t Ticks() const { return ticks; }
  double Seconds() const { return static_cast<double>(ticks) / 1e7; }
  ::TimeSpan TimeSpan() const { return {ticks}; }

  std::int64_t ticks = 0;  ///< Of 100 ns.
};

/// A number drawn afresh on every read. In data: `[min, max]`.
struct RangeValue {
  static void Register(engine::Registry& types);

  /// Both ends included.
  float Value() const;
  int IntValue() const { return static_cast<int>(Value()); }

  float min = 0;
  float max = 0;
};

}  // namespace Pellum
