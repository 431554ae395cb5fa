/*
 * Moves each cabin along a closed run of track, keeping one travelled distance per cabin at the
 * same index. The distances come from where the cabins were placed in the scene.
 */
#include "city/props/Train.h"

#include "city/props/PathFollowing.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void Train::Register(engine::Registry& types) {
  types.Class<Train, AbstractLitedBehavior>("Train")
      .Field("pathCreator", &Train::pathCreator)
      .Field("speed", &Train::speed)
      .Field("cabins", &Train::cabins);
}

void Train::SetupCabins() {
  // Both OnCreate and OnLited come here; a second pass would append a second set of distances.
  if (std::exchange(setupCabinsPosition, true)) return;
  for (const auto& cabin : cabins) {
    distanceTravelleds.push_back(pathCreator.ClosestDistance(Owner().ToLocal(cabin->Position())));
    PlaceOnPath(*cabin, pathCreator, distanceTravelleds.back(), Owner());
  }
}

void Train::OnLited() {
  SetupCabins();
  StartRoutine(Run());
}

engine::Routine Train::Run() {
  while (true) {
    for (std::size_t i = 0; i < cabins.size(); ++i) {
      float& distance = distanceTravelleds[i];
      // Wraps at the end of the track: on a length of 100, 99.5 plus 1 becomes 0.5.
      distance = engine::Repeat(distance + speed * engine::Time::Delta(), pathCreator.Length());
      PlaceOnPath(*cabins[i], pathCreator, distance, Owner());
    }
    co_await engine::NextFrame();
  }
}
