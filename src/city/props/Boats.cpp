/*
 * Launches `quantity` boats at random points of the paths, then moves them all every frame from a
 * single routine. The sign of a boat's speed is its direction.
 */
#include "city/props/Boats.h"

#include "city/props/PathFollowing.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void Boats::Register(engine::Registry& types) {
  types.Class<Boats, engine::Component>("Boats")
      .Field("paths", &Boats::paths)
      .Field("boatPrefabs", &Boats::boatPrefabs)
      .Field("quantity", &Boats::quantity)
      .Field("speedMin", &Boats::speedMin)
      .Field("speedMax", &Boats::speedMax);
}

Boats::BoatTravel Boats::Launch(const engine::BezierPath& path) {
  const int kind = engine::random::Range(0, static_cast<int>(boatPrefabs.size()));
  engine::SceneObject& boat = engine::Instantiate(*boatPrefabs.at(kind), &Owner());
  boat.SetActive(true);
  const float distance = engine::random::Range(0.0f, path.Length());
  const float speed = engine::random::Range(speedMin, speedMax);
  // Keeps a pointer into `paths`, so that vector must not change while boats sail.
  return {&boat, &path, engine::random::Value() > 0.5f ? speed : -speed, distance};
}

engine::Routine Boats::Sail() {
  // Deals boats out in turn: five over two paths gives three and two. The check for empty paths
  // also prevents a modulo by zero.
  for (int i = 0; i < quantity && !paths.empty(); ++i) boatTravels.push_back(Launch(paths[i % paths.size()]));
  while (true) {
    for (auto& [boat, path, speed, distance] : boatTravels) {
      // Wraps at both ends: on a path of 100, a step of -3 from 1 leads to 98.
      distance = engine::Repeat(distance + speed * engine::Time::Delta(), path->Length());
      PlaceOnPath(*boat, *path, distance, Owner());
      // Backward sailors are turned about to face their course, after PlaceOnPath has posed them.
      if (speed < 0) boat->SetRotation(engine::Euler({0, 180, 0}) * boat->Rotation());
    }
    co_await engine::NextFrame();
  }
}
