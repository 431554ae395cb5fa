#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "platform/InputEvent.h"

namespace engine {
class SceneObject;
}

namespace replay {

class Session;

/// Where a tap would reach the first object whose path ends in `target`; none when all such are hidden or
/// covered. Like every position here, in pixels from the bottom left.
std::optional<engine::Vec2> Locate(const std::string& target);
std::optional<engine::Vec2> Locate(engine::SceneObject& target);
/// Why `Locate` found nothing.
std::string WhyNotTappable(const std::string& target);
/// The paths of the objects that would answer a tap.
std::vector<std::string> Targets();
/// The objects that take taps or have colliders, whether or not a tap could reach them: `Locate` tells.
std::vector<engine::SceneObject*> Candidates();

/// The player's hand. What it does goes through the input queue and the hit tests, and takes frames.
class Hand {
public:
  explicit Hand(Session& session) : session(session) {}

  void Tap(engine::Vec2 at, double heldSeconds = 0);
  void HoldUntil(engine::Vec2 at, const std::function<bool()>& done, double mostSeconds);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Press(platform::Key key);
  void Type(const std::string& text);

private:
  void Send(platform::InputEvent event);
  void Point(platform::InputEvent::Kind kind, engine::Vec2 at);

  Session& session;
};

}  // namespace replay
