/*
 * Steers a walker along a path of nodes. `DoWalk` stores the callbacks and the path;
 * `OnLateUpdate` then cuts each frame into steps that bend the velocity towards the node at
 * `index`, move the owner and report arrivals through the virtual hooks. A callback may begin
 * another walk in the middle of a step, so after a hook `path`, `index` and `callbacks` may be
 * new.
 */
#include "city/walkers/Character.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "economy/cities/Cities.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

namespace {

constexpr float arrivalOffset = 0.5f;  ///< The squared distance at which the last node counts as reached.
constexpr float degreesPerUnit = 360;
/// A longer move could carry a walker past its node for ever, so fast walkers and slow frames take several.
constexpr float longestStep = 0.25f;

float SquaredLength(engine::Vec3 vector) { return glm::dot(vector, vector); }

bool CityIsOperating() { return Cities::Current().CurrentState() == CityData::State::Operating; }

}  // namespace

void Character::Register(engine::Registry& types) {
  types.Class<Character, engine::Component>("Character")
      .Field("speed", &Character::speed)
      .Field("reachTargetOffset", &Character::reachTargetOffset);
}

void Character::OnSpawn() {
  path.clear();
  callbacks.reset();
  index = -1;
}

void Character::DoWalk(int from, int to, StartCallback onStart, NodeCallback onReachedNode,
                       Callback onCompleted) {
  // The callbacks must be in place before `OnStartWalk`, which calls `onStart`. While that runs,
  // `path` and `index` still belong to the previous walk.
  callbacks = std::make_shared<const WalkCallbacks>(
      WalkCallbacks{std::move(onStart), std::move(onReachedNode), std::move(onCompleted)});
  OnStartWalk(from, to);
  path = pathData->GetPath(from, to);
  index = 0;
}

void Character::SetRandomPositionOnStart() {
  engine::Vec3 first, second;
  if (path.size() < 2 || !pathData->GetPos(path[0], first) || !pathData->GetPos(path[1], second)) return;
  Owner().SetPosition(engine::Lerp(first, second, engine::random::Value()));
  // Node 0 is skipped, so it is not reported as reached.
  index = 1;
}

void Character::OnStartWalk(int from, int to) {
  if (const auto walk = callbacks; walk && walk->onStart) walk->onStart(from, to);
}

void Character::OnReachedNode(int node) {
  if (const auto walk = callbacks; walk && walk->onReachedNode) walk->onReachedNode(node);
}

void Character::OnWalkCompleted() {
  if (const auto walk = callbacks; walk && walk->onCompleted) walk->onCompleted();
}

VehicleType Character::VehicleAt(int node) const {
  const CityNodeData* data = pathData->GetNode(node);
  return data ? data->vehicleType : VehicleType::None;
}

float Character::StrideRate(const engine::SceneObject& model) const {
  return glm::length(velocity) / model.LocalScale().x;
}

void Character::OnLateUpdate() {
  if (!CityIsOperating()) return;
  if (!IsUnderWay()) return OnWalkCompleted();

  const float seconds = engine::Time::Delta();
  // At speed 3 and a frame of 0.1 seconds, 0.3 / 0.25 rounds up to 2 steps of 0.05 seconds. The
  // minimum of 1 prevents a division by zero when the speed or the frame time is 0.
  const int steps = std::max(1, static_cast<int>(std::ceil(EffectiveSpeed() * seconds / longestStep)));
  for (int step = 0; step < steps && IsUnderWay() && IsActiveAndEnabled(); ++step) Step(seconds / steps);
}

void Character::Step(float seconds) {
  engine::Vec3 target;
  if (!pathData->GetPos(path[index], target)) return;

  const float topSpeed = EffectiveSpeed();
  const float stride = topSpeed * seconds;
  engine::Vec3 position = Owner().Position();
  // Closes the share `stride` of the gap to the wanted velocity. The clamp matters when the top
  // speed falls: from 4 to 2 with a stride of 0.1, blending alone would leave 3.8.
  velocity += (engine::Normalized(target - position) * topSpeed - velocity) * stride;
  if (SquaredLength(velocity) > topSpeed * topSpeed) velocity = engine::Normalized(velocity) * topSpeed;
  position += velocity * seconds;
  Owner().SetPosition(position);
  TurnIntoVelocity(stride * degreesPerUnit);
  OnWalk(path[index]);

  const bool isLast = index == std::ssize(path) - 1;
  if (SquaredLength(target - position) > (isLast ? arrivalOffset : reachTargetOffset)) return;
  // The last node is reported as completion only, not through `OnReachedNode`. The increment below
  // then ends the walk, unless the hook began a new one.
  if (isLast) {
    OnWalkCompleted();
  } else {
    OnReachedNode(path[index]);
  }
  ++index;
}

void Character::TurnIntoVelocity(float maxDegrees) {
  const engine::Vec3 heading{velocity.x, 0, velocity.z};
  if (SquaredLength(heading) < 1e-10f) return;
  const engine::Quat rotation = Owner().Rotation();
  const engine::Quat look = engine::LookRotation(heading);
  // A quaternion and its negative are the same rotation, hence `abs`; `min` keeps rounding from
  // handing `acos` more than 1, which gives NaN. With 90 degrees to turn and 54 allowed, the slerp
  // goes 0.6 of the way.
  const float angle = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(rotation, look)), 1.0f)));
  Owner().SetRotation(angle <= maxDegrees ? look : glm::slerp(rotation, look, maxDegrees / angle));
}
