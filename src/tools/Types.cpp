/*
 * Passes one registry to the registration functions of the road, placer, boundary and
 * build-setting tools. A new tool type has to be added here to be registered along with them.
 */
#include "tools/Types.h"

#include "tools/boundary/Boundary.h"
#include "tools/boundary/CameraHelpers.h"
#include "tools/placers/Placers.h"
#include "tools/roads/RoadCreator.h"
#include "tools/roads/RoadMeshBuilder.h"
#include "tools/variants/BuildConditions.h"
#include "tools/variants/BuildConfiguration.h"
#include "tools/variants/PostBuildSettings.h"

namespace tools {

void RegisterToolTypes(engine::Registry& types) {
  Node::Register(types);
  Connection::Register(types);
  RoadCreator::Register(types);
  RoadMeshBuilder::Register(types);
  RoadMeshSegment::Register(types);

  BuildingPlacer::Register(types);
  EnvironmentPlacer::Register(types);
  Environment::Register(types);

  // CameraBoundary registers with Boundary as its base class, so the base goes first; keep that
  // order when adding derived types.
  Boundary::Register(types);
  CameraBoundary::Register(types);
  CameraExtra::Register(types);
  CameraExchange::Register(types);

  RegisterBuildConditions(types);
  BuildConfiguration::Register(types);
  Pellum::BuildSettings::Register(types);
  Pellum::PostBuildSettings::Register(types);
}

}  // namespace tools
