#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/routines/Routine.h"

namespace engine {
class Component;
class Object;
class Type;
}  // namespace engine

namespace platform {
struct HttpResponse;
}

/// Short waits, which end silently with their host, and the text form of vectors.
namespace Extensions {

using Action = std::function<void()>;

/// Runs the action inside the call when the predicate already holds.
engine::RoutineHandle WaitUntil(engine::Component& host, std::function<bool()> predicate, Action action);
/// Never runs the action within the same frame.
engine::RoutineHandle Delay(engine::Component& host, float delay, Action action, bool realtime = false);
engine::RoutineHandle WaitForFrames(engine::Component& host, int frames, Action action);
engine::RoutineHandle WaitForNextFrame(engine::Component& host, Action action);
engine::RoutineHandle WaitForEndOfFrame(engine::Component& host, Action action);

/// The components joined by bars: "1.5|-2|3".
std::string ToSerializeString(engine::Vec2 vector);
std::string ToSerializeString(engine::Vec3 vector);
std::string ToSerializeString(engine::Vec4 vector);
/// Too few parts give the zero vector; a part that is not a number gives 0.
engine::Vec2 ToVector2(std::string_view text);
engine::Vec3 ToVector3(std::string_view text);
engine::Vec4 ToVector4(std::string_view text);

/// Plain integers and reals: not bools, enums or secured numbers.
bool IsNumericType(const engine::Type& type);

/// The direction of a contact as a whole: zero when the normals cancel out.
engine::Vec3 AverageNormal(std::span<const engine::Vec3> contactNormals);
/// Component by component.
engine::Vec3 Multiply(engine::Vec3 a, engine::Vec3 b);
/// The body of an answer, with malformed bytes read as U+FFFD; none when no answer came.
std::optional<std::string> Text(const platform::HttpResponse& response);
/// Where an asset lies among the sources. The game runs from its packed assets, so this is always empty.
std::string AssetPath(const engine::Object& asset);

}  // namespace Extensions
