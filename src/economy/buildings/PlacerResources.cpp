/*
 * Describes the three asset types to the registry, each by its single data field, with
 * BuildingResources pointing to a BuildingCollection instead of listing templates itself.
 */
#include "economy/buildings/PlacerResources.h"

#include "engine/reflection/Registry.h"

void BuildingResources::Register(engine::Registry& types) {
  types.Class<BuildingCollection, engine::Asset>("BuildingCollection")
      .Field("buildings", &BuildingCollection::buildings);
  types.Class<BuildingResources, engine::Asset>("BuildingResources")
      .Field("collection", &BuildingResources::collection);
  types.Class<EnvironmentResources, engine::Asset>("EnvironmentResources")
      .Field("environmentPrefabs", &EnvironmentResources::environmentPrefabs);
}
