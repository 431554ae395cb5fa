/*
 * Copies templates into a scene and sets their place, with Place doing the work for both spawners.
 * Scenery also gets its validation run straight after it is placed, which can name its object
 * after its mesh.
 */
#include "tools/placers/Placers.h"

#include <utility>

#include "city/buildings/Building.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace tools {
namespace {

// T has to be a component with an Owner, as the placing is done on the copy's object and not on
// the component.
template <class T>
T& Place(const T& prefab, engine::SceneObject& parent, engine::Vec3 position, engine::Quat rotation) {
  T& copy = engine::Instantiate(prefab, &parent);
  copy.Owner().SetPosition(position);
  copy.Owner().SetRotation(rotation);
  return copy;
}

}  // namespace

void Environment::Register(engine::Registry& types) {
  types.Class<Environment, engine::Component>("Environment").Field("autoName", &Environment::autoName);
}

void Environment::OnValidate() {
  const auto* renderer = Owner().Get<engine::MeshRenderer>();
  // The exchange comes first in the condition, so the flag is used up even when there is no
  // renderer or mesh. Setting autoName again allows another renaming.
  if (std::exchange(autoName, false) && renderer && renderer->mesh) Owner().SetName(renderer->mesh->name);
}

void BuildingPlacer::Register(engine::Registry& types) {
  types.Class<BuildingPlacer, engine::Component>("BuildingPlacer");
}

Building& BuildingPlacer::Spawn(const Building& prefab, engine::Vec3 position, engine::SceneObject& parent,
                                engine::Quat rotation) {
  return Place(prefab, parent, position, rotation);
}

void EnvironmentPlacer::Register(engine::Registry& types) {
  types.Class<EnvironmentPlacer, engine::Component>("EnvironmentPlacer");
}

Environment& EnvironmentPlacer::Spawn(const Environment& prefab, engine::Vec3 position,
                                      engine::Quat rotation) {
  Environment& piece = Place(prefab, Owner(), position, rotation);
  piece.OnValidate();
  return piece;
}

}  // namespace tools
