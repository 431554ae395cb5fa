/*
 * Builds one-shot waits and the text form of vectors from a few shared helpers. The wait functions
 * wrap an engine wait in the After coroutine and start it on the host, which then runs the action.
 * Vectors of two to four components share the templates Write and Read, which must agree on the
 * bar as separator. The remaining functions are independent of these and keep no state.
 */
#include "core/scheduling/Extensions.h"

#include <utility>

#include <glm/geometric.hpp>

#include "core/wiring/Shorthand.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Component.h"
#include "engine/text/Utf8.h"
#include "platform/Http.h"

namespace Extensions {
namespace {

// Awaits a fresh copy on each turn, so the original stays intact for the next one. With times at 0
// or below, the action runs without any wait. An empty action is allowed and skipped.
engine::Routine After(engine::Wait wait, int times, Action action) {
  for (int i = 0; i < times; ++i) co_await engine::Wait(wait);
  if (action) action();
}

template <class Vector>
std::string Write(Vector vector) {
  std::string text = engine::ToText(vector[0], "R");
  // The bar goes in front of every component but the first, so the text neither starts nor ends
  // with one.
  for (int i = 1; i < Vector::length(); ++i) text += engine::Format("|{0:R}", vector[i]);
  return text;
}

template <class Vector>
Vector Read(std::string_view text) {
  const std::vector<std::string> parts = shorthand::Split(text, '|');
  Vector vector{0};
  // All or nothing on the count: "1|2" read as a Vec3 gives (0, 0, 0), not (1, 2, 0). Surplus
  // parts are ignored, so "1|2|3|4" gives (1, 2, 3).
  if (std::ssize(parts) < Vector::length()) return vector;
  // A bad part costs only its own component: "1|x|3" gives (1, 0, 3).
  for (int i = 0; i < Vector::length(); ++i) vector[i] = engine::TryParse<float>(parts[i]).value_or(0);
  return vector;
}

}  // namespace

engine::RoutineHandle WaitUntil(engine::Component& host, std::function<bool()> predicate, Action action) {
  return host.StartRoutine(After(engine::Until(std::move(predicate)), 1, std::move(action)));
}

engine::RoutineHandle Delay(engine::Component& host, float delay, Action action, bool realtime) {
  return host.StartRoutine(
      After(realtime ? engine::RealSeconds(delay) : engine::Seconds(delay), 1, std::move(action)));
}

engine::RoutineHandle WaitForFrames(engine::Component& host, int frames, Action action) {
  return host.StartRoutine(After(engine::NextFrame(), frames, std::move(action)));
}

engine::RoutineHandle WaitForNextFrame(engine::Component& host, Action action) {
  return WaitForFrames(host, 1, std::move(action));
}

engine::RoutineHandle WaitForEndOfFrame(engine::Component& host, Action action) {
  return host.StartRoutine(After(engine::EndOfFrame(), 1, std::move(action)));
}

std::string ToSerializeString(engine::Vec2 vector) { return Write(vector); }
std::string ToSerializeString(engine::Vec3 vector) { return Write(vector); }
std::string ToSerializeString(engine::Vec4 vector) { return Write(vector); }
engine::Vec2 ToVector2(std::string_view text) { return Read<engine::Vec2>(text); }
engine::Vec3 ToVector3(std::string_view text) { return Read<engine::Vec3>(text); }
engine::Vec4 ToVector4(std::string_view text) { return Read<engine::Vec4>(text); }

// A char can have the Integer kind as well, so it is ruled out by its type id.
bool IsNumericType(const engine::Type& type) {
  return (type.kind == engine::Type::Kind::Integer && type.id != typeid(char)) ||
         type.kind == engine::Type::Kind::Real;
}

// Divides the sum by its own length, not by the number of normals, so the result has length 1: (1,
// 0, 0) and (0, 1, 0) give about (0.71, 0.71, 0). The threshold avoids dividing by a length near
// zero, which also covers an empty span.
engine::Vec3 AverageNormal(std::span<const engine::Vec3> contactNormals) {
  engine::Vec3 sum{0};
  for (const engine::Vec3 normal : contactNormals) sum += normal;
  const float length = glm::length(sum);
  return length > 1e-5f ? sum / length : engine::Vec3{0};
}

engine::Vec3 Multiply(engine::Vec3 a, engine::Vec3 b) { return a * b; }

// Status 0 stands for no answer. Any other status returns the body, error statuses included, and
// an empty body gives an empty string rather than none. Decoding and encoding again is what
// replaces the malformed bytes.
std::optional<std::string> Text(const platform::HttpResponse& response) {
  if (response.status == 0) return std::nullopt;
  return engine::utf8::Encode(engine::utf8::Decode(response.body));
}

std::string AssetPath(const engine::Object& /*asset*/) { return {}; }

}  // namespace Extensions
