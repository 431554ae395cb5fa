#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
class Timeline;

/// Changes things over time. A tween runs from the moment it is made, one step after another:
///
///     Tween(label).Scale(1.2f, 0.1f).Scale(1, 0.15f).Eased(Ease::OutBack).OnComplete([this] { Done(); });
///
/// It belongs to its target: it goes on while that is inactive, dies with it, and is killed through it. So
/// callbacks may capture the target freely. A step starts from wherever things stand when its turn comes.
class Tween {
public:
  enum class Loop { Restart, Yoyo };
  static constexpr int Forever = -1;

  static void Register(Registry& types);

  /// Refers to no tween.
  Tween() = default;
  explicit Tween(Object* target);
  explicit Tween(Object& target) : Tween(&target) {}

  // Steps that move an object: the target (a component's own object), or the last one given to `Of`.

  Tween& Of(SceneObject& object);
  Tween& Move(Vec3 to, float duration);
  Tween& MoveY(float to, float duration);
  Tween& LocalMove(Vec3 to, float duration);
  Tween& LocalMoveY(float to, float duration);
  /// Along a cubic Bezier curve, in the world.
  Tween& Bezier(Vec3 firstControl, Vec3 secondControl, Vec3 to, float duration);
  Tween& Scale(Vec3 to, float duration);
  Tween& Scale(float to, float duration) { return Scale(Vec3(to), duration); }
  /// To local Euler angles, each by the shorter way.
  Tween& Rotate(Vec3 degrees, float duration);
  /// To local Euler angles as they are written, whole turns included.
  Tween& Spin(Vec3 degrees, float duration);
  /// To a rotation in the world.
  Tween& Turn(Quat to, float duration);

  // Other steps

  Tween& Value(float from, float to, float duration, std::function<void(float)> apply);
  /// Any property of any object: `Change(camera, &Camera::Size, &Camera::SetSize, 12, 0.5f)`.
  template <class Subject, class Getter, class Setter>
  Tween& Change(Subject& subject, Getter get, Setter set,
                std::remove_cvref_t<std::invoke_result_t<Getter, Subject&>> to, float duration) {
    return Add(LifeOf(subject), duration, [subject = &subject, get, set, to]() -> Track {
      return [=, from = std::invoke(get, *subject)](float t) {
        std::invoke(set, *subject, Between(from, to, t));
      };
    });
  }
  /// Anything with an `Alpha`: a graphic or a group.
  template <class Widget>
  Tween& Fade(Widget& widget, float to, float duration) {
    return Change(widget, &Widget::Alpha, &Widget::SetAlpha, to, duration);
  }
  /// A frame's anchored position, or one axis of it.
  template <class Rectangle>
  Tween& Slide(Rectangle& rectangle, Vec2 to, float duration) {
    return Change(rectangle, &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition, to, duration);
  }
  template <class Rectangle>
  Tween& SlideX(Rectangle& rectangle, float to, float duration) {
    return ChangeAxis(0, rectangle, &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition, to,
                      duration);
  }
  template <class Rectangle>
  Tween& SlideY(Rectangle& rectangle, float to, float duration) {
    return ChangeAxis(1, rectangle, &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition, to,
                      duration);
  }
  /// A pause; as the first step, a delay.
  Tween& Wait(float seconds);
  Tween& Call(std::function<void()> action);
  /// The next step starts together with the last one instead of after it.
  Tween& With();

  // These shape the last step

  /// `OutQuad` unless given.
  Tween& Eased(Ease ease);
  Tween& Eased(Curve curve);
  /// Jumps to the step's goal at once, and runs from there back to where things stood.
  Tween& From();

  // These shape the whole tween

  /// With `Yoyo`, every second pass runs backwards.
  Tween& Loops(int passes, Loop loop = Loop::Restart);
  /// Runs whatever the time scale.
  Tween& Unscaled();
  Tween& Id(std::string id);
  Tween& OnUpdate(std::function<void()> action);
  Tween& OnComplete(std::function<void()> action);

  /// True while it runs.
  explicit operator bool() const;
  /// A stopped or killed tween stays where it is and does not complete.
  void Stop() const;
  static void Kill(const Object* target);
  static void Kill(const Object& target) { Kill(&target); }
  static void KillId(std::string_view id);
  static void KillAll();
  /// Takes the target's tweens to their end at once, callbacks and all. Endless ones are killed.
  static void Complete(const Object* target);

private:
  /// Shows a step at a share of its change.
  using Track = std::function<void(float)>;

  Tween& Add(Lifetime subject, float duration, std::function<Track()> begin);

  /// Goes beyond its ends when an ease does, and lands on `to` exactly.
  template <class Quantity>
  static Quantity Between(const Quantity& from, const Quantity& to, float t) {
    return t == 1 ? to : static_cast<Quantity>(from + (to - from) * t);
  }

  /// Leaves the other axes to whoever else moves them.
  template <class Subject, class Getter, class Setter>
  Tween& ChangeAxis(int axis, Subject& subject, Getter get, Setter set, float to, float duration) {
    const auto getAxis = [=](Subject& self) -> float { return std::invoke(get, self)[axis]; };
    const auto setAxis = [=](Subject& self, float value) {
      auto vector = std::invoke(get, self);
      vector[axis] = value;
      std::invoke(set, self, vector);
    };
    return Change(subject, getAxis, setAxis, to, duration);
  }

  std::shared_ptr<Timeline> timeline;
  Handle<SceneObject> moved;
  bool joinNext = false;
};

}  // namespace engine
