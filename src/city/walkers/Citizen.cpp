/*
 * Animates a walker in two modes. On the graph, the hooks of `Character` choose the vehicle at
 * each node and match playback to the pace. Off the graph, `StepOutTo` moves it with a tween and
 * no walk is begun, so a freshly spawned citizen is not steered at the same time.
 */
#include "city/walkers/Citizen.h"

#include <array>
#include <string_view>

#include "city/walkers/BakedAnimator.h"
#include "city/walkers/BulbVehicle.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"

namespace {

constexpr std::string_view walkClip = "citizen_walk";
constexpr std::array<std::string_view, 3> cheerClips{"citizen_happy_1", "client_happy_2", "citizen_handclap"};
constexpr float secondsPerUnit = 0.75f;

}  // namespace

void Citizen::Register(engine::Registry& types) {
  types.Class<Citizen, Character>("Citizen")
      .Field("animator", &Citizen::animator)
      .Field("bulbVehicle", &Citizen::bulbVehicle)
      .Field("SpawnNode", &Citizen::spawnNode)
      .Field("EndTime", &Citizen::endTime);
}

void Citizen::OnSpawn() {
  Character::OnSpawn();
  // A pooled citizen may have been riding when it was last used, with playback at 0. `StepOutTo`
  // depends on this reset, because `OnWalk` does not run during its tween.
  animator->speed = animatorSpeedFactor = 1;
  bulbVehicle->HideAll();
}

void Citizen::StepOutTo(engine::Vec3 place) {
  const engine::Vec3 way = place - Owner().Position();
  Owner().SetRotation(engine::LookRotation({way.x, 0, way.z}));
  animator->SetTrigger(walkClip);
  // Linear easing keeps the pace even: 4 units take 3 seconds.
  engine::Tween(this)
      .Move(place, glm::length(way) * secondsPerUnit)
      .Eased(engine::Ease::Linear)
      .OnComplete([this] { RandomAnimation(); });
}

void Citizen::RandomAnimation() {
  animator->SetTrigger(cheerClips[engine::random::Range(0, static_cast<int>(cheerClips.size()))]);
}

void Citizen::OnStartWalk(int from, int to) {
  Character::OnStartWalk(from, to);
  animator->SetTrigger(walkClip);
  // A walk begun from a callback goes on at its second node, so `OnReachedNode` would not set the
  // vehicle for `from`.
  OnChangeNode(from);
}

void Citizen::OnWalk(int /*node*/) { animator->speed = animatorSpeedFactor * StrideRate(Owner()); }

void Citizen::OnReachedNode(int node) {
  Character::OnReachedNode(node);
  // If the callback has just begun a new walk from this node, the vehicle is already set and this
  // repeats it without effect.
  OnChangeNode(node);
}

void Citizen::OnChangeNode(int node) {
  animatorSpeedFactor = bulbVehicle->ChangeVehicle(VehicleAt(node)) ? 0 : 1;
}
