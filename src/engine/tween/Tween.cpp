/*
 * Builds timelines step by step and runs them from one system in the world. A tween and the live
 * list share each timeline, so it plays on after its builder is gone. Add appends a step, and
 * Eased and From then change the last one. Stopping only sets a flag; AdvanceAll later removes
 * what no longer runs.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Timeline.h"

namespace engine {
namespace {

using Timelines = std::vector<std::shared_ptr<Timeline>>;

void AdvanceAll();

// The first use also registers AdvanceAll with the world, and does so once.
Timelines& Live() {
  static Timelines live = [] {
    World::Instance().AddSystem(World::Phase::Tweens, AdvanceAll);
    return Timelines();
  }();
  return live;
}

void AdvanceAll() {
  // A copy, because callbacks make tweens; those begin in the next frame.
  for (const auto& timeline : Timelines(Live())) {
    const float delta = timeline->unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (delta > 0) timeline->Advance(delta);
  }
  std::erase_if(Live(), [](const auto& timeline) { return !timeline->Running(); });
}

void KillWhere(auto matches) {
  // Only flags them, as a callback may end up here while AdvanceAll is at work. The |= keeps a
  // tween that has ended from being revived.
  for (const auto& timeline : Live()) timeline->ended |= matches(*timeline);
}

Timeline::Step& LastStep(Timeline& timeline) {
  if (timeline.steps.empty()) throw std::logic_error("The tween has no step yet");
  return timeline.steps.back();
}

/// The turn from one angle to another, between -180 and 180 degrees.
float ShorterWay(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

}  // namespace

void Tween::Register(Registry& types) {
  types.Enum<Ease>("engine.Ease",
                   {"Linear",       "InSine",   "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
                    "InOutQuad",    "InCubic",  "OutCubic",  "InOutCubic", "InExpo",    "OutExpo",
                    "InOutExpo",    "InBack",   "OutBack",   "InOutBack",  "InElastic", "OutElastic",
                    "InOutElastic", "InBounce", "OutBounce", "InOutBounce"});
}

Tween::Tween(Object* target) : timeline(std::make_shared<Timeline>()) {
  if (!target) throw std::invalid_argument("A tween needs a target");
  const auto* component = dynamic_cast<Component*>(target);
  // A component's steps move its owner. For a target that is neither a component nor a scene
  // object this is null, and Of must name an object before a moving step.
  moved = component ? &component->Owner() : dynamic_cast<SceneObject*>(target);
  timeline->target = target->Life();
  // Steps must be added before the next advance: an empty timeline has length 0 and, with one
  // pass, completes at once.
  Live().push_back(timeline);
}

Tween& Tween::Of(SceneObject& object) {
  // Only later steps move this object; the tween still lives and dies with its first target.
  moved = &object;
  return *this;
}

Tween& Tween::Move(Vec3 to, float duration) {
  return Change(*moved, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween& Tween::MoveY(float to, float duration) {
  return ChangeAxis(1, *moved, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween& Tween::LocalMove(Vec3 to, float duration) {
  return Change(*moved, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween& Tween::LocalMoveY(float to, float duration) {
  return ChangeAxis(1, *moved, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween& Tween::Bezier(Vec3 firstControl, Vec3 secondControl, Vec3 to, float duration) {
  return Add(moved->Life(), duration, [=, object = moved]() -> Track {
    // The start is read when the step's turn comes, after earlier steps have moved the object.
    // Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8.
    return [=, from = object->Position()](float t) {
      const float u = 1 - t;
      object->SetPosition(u * u * u * from + 3 * u * t * (u * firstControl + t * secondControl) +
                          t * t * t * to);
    };
  });
}

Tween& Tween::Scale(Vec3 to, float duration) {
  return Change(*moved, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween& Tween::Rotate(Vec3 degrees, float duration) {
  return Add(moved->Life(), duration, [degrees, object = moved]() -> Track {
    const Vec3 from = object->LocalEulerAngles();
    // From 350 to 10 degrees, ShorterWay gives 20 and not -340.
    const Vec3 turn{ShorterWay(from.x, degrees.x), ShorterWay(from.y, degrees.y),
                    ShorterWay(from.z, degrees.z)};
    return [=](float t) { object->SetLocalEulerAngles(from + turn * t); };
  });
}

Tween& Tween::Spin(Vec3 degrees, float duration) {
  return Change(*moved, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, degrees, duration);
}

Tween& Tween::Turn(Quat to, float duration) {
  return Add(moved->Life(), duration, [to, object = moved]() -> Track {
    return [=, from = object->Rotation()](float t) { object->SetRotation(glm::slerp(from, to, t)); };
  });
}

Tween& Tween::Value(float from, float to, float duration, std::function<void(float)> apply) {
  return Add(timeline->target, duration,
             [=]() -> Track { return [=](float t) { apply(Between(from, to, t)); }; });
}

Tween& Tween::Wait(float seconds) {
  // A step that does nothing still lengthens the timeline, and so puts off the steps added after
  // it.
  return Value(0, 0, seconds, [](float) {});
}

Tween& Tween::Call(std::function<void()> action) {
  // A step of no duration is shown once a pass, so the action runs again in each loop.
  return Value(0, 0, 0, [action = std::move(action)](float) { action(); });
}

Tween& Tween::With() {
  joinNext = true;
  return *this;
}

Tween& Tween::Add(Lifetime subject, float duration, std::function<Track()> begin) {
  // A step that does not join starts after the latest end, not the last step's: a move of 2
  // seconds joined by a scaling of 1 is followed at 2. Joining holds for one step, and throws if
  // there is none to join.
  const float start = std::exchange(joinNext, false) ? LastStep(*timeline).start : timeline->Length();
  timeline->steps.push_back(
      {.subject = subject, .start = start, .duration = std::max(duration, 0.0f), .begin = std::move(begin)});
  return Eased(Ease::OutQuad);
}

Tween& Tween::Eased(Ease ease) {
  LastStep(*timeline).ease = [ease](float time) { return Evaluate(ease, time); };
  return *this;
}

Tween& Tween::Eased(Curve curve) {
  // The curve is stretched over the step, wherever its last key lies.
  const float span = curve.Keys().empty() ? 1 : curve.Keys().back().time;
  LastStep(*timeline).ease = [curve = std::move(curve), span](float time) {
    // With the last key at 2, a time of 0.5 reads the curve at 1.
    return curve.Evaluate(time * span);
  };
  return *this;
}

Tween& Tween::From() {
  Timeline::Step& step = LastStep(*timeline);
  // Calls begin now and not at the step's turn, so the present state becomes the goal. The track
  // is played backwards: its 0 is the full change, which the next line uses to put the subject at
  // the given value at once.
  step.track = [forwards = step.begin()](float t) { forwards(1 - t); };
  step.track(0);
  return *this;
}

Tween& Tween::Loops(int passes, Loop loop) {
  timeline->passes = passes;
  timeline->yoyo = loop == Loop::Yoyo;
  return *this;
}

Tween& Tween::Unscaled() {
  timeline->unscaled = true;
  return *this;
}

Tween& Tween::Id(std::string id) {
  timeline->id = std::move(id);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
  timeline->onUpdate = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  timeline->onComplete = std::move(action);
  return *this;
}

Tween::operator bool() const { return timeline && timeline->Running(); }

void Tween::Stop() const {
  // Leaves everything where it stands, and onComplete is not called.
  if (timeline) timeline->ended = true;
}

// Matches the target that the tween was made with, not the objects its steps move.
void Tween::Kill(const Object* target) {
  if (target)
    KillWhere([life = target->Life()](const Timeline& timeline) { return timeline.target == life; });
}

void Tween::KillId(std::string_view id) {
  KillWhere([id](const Timeline& timeline) { return timeline.id == id; });
}

void Tween::KillAll() {
  KillWhere([](const Timeline&) { return true; });
}

void Tween::Complete(const Object* target) {
  // A copy, because an onComplete may add tweens to the list while it is being walked.
  for (const auto& timeline : Timelines(Live())) {
    if (target && timeline->target == target->Life()) timeline->Complete();
  }
}

}  // namespace engine
