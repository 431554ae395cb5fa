/*
 * Reads moments, durations and ranges that are written in data. The two text forms are parsed
 * once, while reading, and kept as ticks of 100 ns, so later calls only convert a number.
 * RangeValue keeps just its two ends and draws between them on each call.
 */
#include "core/wiring/Pickers.h"

#include <map>

#include "core/time/TimeUtils.h"
#include "core/wiring/Shorthand.h"
#include "engine/assets/Node.h"
#include "engine/format/Parse.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"

namespace Pellum {
namespace {

void ReadMoment(DateTimePicker& picker, const engine::Node& node, engine::Reader&) {
  const auto moment = DateTime::TryParse(node.Text());
  if (!moment) node.Fail("expected a date such as 2026-12-15 or 2026-12-15 18:30:00");
  picker.ticks = TimeUtils::DateTimeToTicks(*moment);
}

void ReadDuration(TimeSpanPicker& picker, const engine::Node& node, engine::Reader&) {
  const std::map<char, double> secondsPerUnit{{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
  // Parts add up in whatever order they come: "1h 30m" gives 3600 + 1800 = 5400 seconds. A text
  // without parts leaves 0.
  double seconds = 0;
  for (const std::string& part : shorthand::Words(node.Text())) {
    // The last character is the unit and the rest is the count. Words drops empty pieces, so
    // size() - 1 cannot wrap and back() has a character to return.
    const auto count = engine::TryParse<double>(part.substr(0, part.size() - 1));
    if (!count || !secondsPerUnit.contains(part.back()))
      node.Fail("expected a duration such as 23d or 1h 30m");
    seconds += *count * secondsPerUnit.at(part.back());
  }
  picker.ticks = TimeUtils::SecondsToTicks(seconds);
}

}  // namespace

void DateTimePicker::Register(engine::Registry& types) {
  types.Class<DateTimePicker>("Pellum.DateTimePicker")
      .Field("ticks", &DateTimePicker::ticks)
      .Property("Seconds", &DateTimePicker::Seconds)
      .ReadWith(ReadMoment);
}

DateTime DateTimePicker::DateTime() const { return TimeUtils::Epoch + TimeSpan{ticks}; }

void TimeSpanPicker::Register(engine::Registry& types) {
  types.Class<TimeSpanPicker>("Pellum.TimeSpanPicker")
      .Field("ticks", &TimeSpanPicker::ticks)
      .Property("Seconds", &TimeSpanPicker::Seconds)
      .ReadWith(ReadDuration);
}

void RangeValue::Register(engine::Registry& types) {
  types.Class<RangeValue>("Pellum.RangeValue").Field("min", &RangeValue::min).Field("max", &RangeValue::max);
}

// Two calls can give different numbers, so a caller that needs the same one twice must keep it.
float RangeValue::Value() const { return engine::random::Range(min, max); }

}  // namespace Pellum
