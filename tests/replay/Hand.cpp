/*
 * Finds the points at which taps reach objects, and plays taps, drags, keys and text through the
 * input queue. A search tries an object's widgets first and then its box colliders, testing each
 * point for whatever may cover it. Each event is pushed and followed by a session step, so the
 * game sees a press, its moves and its release in separate frames.
 */
#include "replay/Hand.h"

#include <algorithm>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/WidgetInput.h"
#include "replay/Session.h"

namespace replay {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Kind = platform::InputEvent::Kind;

void Collect(SceneObject& object, const std::string& ending, std::vector<SceneObject*>& found) {
  // An inactive object hides everything below it, so the whole branch is skipped. Parents are
  // found before their children, and a match does not end the descent.
  if (!object.IsActive()) return;
  if (object.PathEndsIn(ending)) found.push_back(&object);
  for (const auto& child : object.Children()) Collect(*child, ending, found);
}

std::vector<SceneObject*> ActiveObjects(const std::string& target) {
  std::vector<SceneObject*> found;
  for (SceneObject* root : engine::World::Instance().Roots()) Collect(*root, target, found);
  return found;
}

/// A pixel at which the main camera sees the collider, with no widget or other collider of its layer in
/// front.
std::optional<Vec2> TapPoint(const engine::BoxCollider& collider) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !collider.IsActiveAndEnabled()) return std::nullopt;
  const Vec2 screen = camera->PixelSize();
  // Offsets are fractions of the collider's size: the centre first, then the middle of the top and
  // points near its four corners, for a collider partly hidden. With a height of 2, 0.45 gives 0.9
  // above the centre, just inside the face at 1.
  for (const engine::Vec3 offset : {engine::Vec3(0),
                                    {0, 0.45f, 0},
                                    {0.4f, 0.45f, 0.4f},
                                    {-0.4f, 0.45f, 0.4f},
                                    {0.4f, 0.45f, -0.4f},
                                    {-0.4f, 0.45f, -0.4f}}) {
    const Vec2 point =
        camera->WorldToScreenPoint(collider.Owner().ToWorld(collider.center + offset * collider.size));
    // Clamping changes a point that lies off the screen, so inequality means it cannot be tapped.
    if (point != glm::clamp(point, Vec2(0), screen) || engine::WidgetInput::IsOverInterface(point)) continue;
    const auto hit = Raycast(camera->ScreenPointToRay(point), camera->farClip, collider.Owner().Layer());
    // Hitting something is not enough: another collider in front on the same layer would take the
    // tap.
    if (hit && hit->collider == &collider) return point;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> Locate(SceneObject& target) {
  if (const auto point = engine::survey::TapPoint(target)) return point;
  for (const auto* collider : target.GetAllInChildren<engine::BoxCollider>()) {
    if (const auto point = TapPoint(*collider)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> Locate(const std::string& target) {
  // Several objects may share the ending; one that is covered is passed over for the next that can
  // be reached.
  for (SceneObject* object : ActiveObjects(target)) {
    if (const auto point = Locate(*object)) return point;
  }
  return std::nullopt;
}

std::string WhyNotTappable(const std::string& target) {
  // Looks at the scene anew, so the reason fits only if no frame has passed since the failed
  // search.
  if (!ActiveObjects(target).empty()) return target + " is covered, off the screen or takes no taps";
  return engine::World::Instance().FindObject(target) ? target + " is hidden" : "there is no " + target;
}

std::vector<std::string> Targets() {
  std::vector<std::string> paths;
  for (const SceneObject* object : engine::survey::TappableTargets()) paths.push_back(object->Path());
  for (const auto* collider : engine::World::Instance().FindAll<engine::BoxCollider>()) {
    // An object with two reachable colliders is listed twice.
    if (TapPoint(*collider)) paths.push_back(collider->Owner().Path());
  }
  return paths;
}

std::vector<SceneObject*> Candidates() {
  std::vector<SceneObject*> found = engine::survey::TapHandlers();
  for (const auto* collider : engine::World::Instance().FindAll<engine::BoxCollider>()) {
    found.push_back(&collider->Owner());
  }
  return found;
}

void Hand::Tap(Vec2 at, double heldSeconds) {
  // The condition never holds, so the press lasts for the whole time given. Even at zero, the
  // press and the release have a frame each.
  HoldUntil(
      at, [] { return false; }, heldSeconds);
}

void Hand::HoldUntil(Vec2 at, const std::function<bool()>& done, double mostSeconds) {
  Point(Kind::PointerDown, at);
  session.WaitUntil(done, mostSeconds);
  Point(Kind::PointerUp, at);
  session.Step();  // What the tap set off has had its first frame.
}

void Hand::Drag(Vec2 from, Vec2 to) {
  // A quarter of a second: 15 moves at 60 frames a second. At least one is kept, since below 4
  // frames a second the division gives 0.
  const int frames = std::max(1, session.FramesPerSecond() / 4);
  Point(Kind::PointerDown, from);
  for (int frame = 1; frame <= frames; ++frame) {
    // The cast keeps the division from being one of integers, which would give 0 until the last
    // frame. The last move lands on `to`, where the release follows.
    Point(Kind::PointerMove, from + (to - from) * (static_cast<float>(frame) / frames));
  }
  Point(Kind::PointerUp, to);
}

void Hand::Press(platform::Key key) {
  Send({.kind = Kind::Key, .key = key});
  // `Send` has already taken a frame for the key; this one is for what it set off.
  session.Step();
}

void Hand::Type(const std::string& text) { Send({.kind = Kind::Text, .text = text}); }

void Hand::Point(Kind kind, Vec2 at) { Send({.kind = kind, .x = at.x, .y = at.y}); }

void Hand::Send(platform::InputEvent event) {
  engine::Input::Push(std::move(event));
  // Without a frame here, a press and its release could be handled together.
  session.Step();
}

}  // namespace replay
