/*
 * Lists enabled mesh renderers in a roster, which they join and leave as they are switched on and
 * off, and answers where each stands and whether a camera sees it.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"

namespace engine {

void MeshRenderer::Register(Registry& types) {
  types.Class<MeshRenderer, Component>("engine.MeshRenderer")
      .Field("mesh", &MeshRenderer::mesh)
      .Field("material", &MeshRenderer::material)
      .Field("block", &MeshRenderer::block)
      .Field("sortingOrder", &MeshRenderer::sortingOrder);
}

void MeshRenderer::OnEnable() { Roster<MeshRenderer>::Join(this); }
void MeshRenderer::OnDisable() { Roster<MeshRenderer>::Leave(this); }

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Owner().WorldMatrix());
}

bool MeshRenderer::IsVisible() const {
  // The cheap tests come first. The bounds then go from mesh to world to camera space, to be
  // compared with the camera's volume there.
  return IsActiveAndEnabled() && std::ranges::any_of(Roster<Camera>::All(), [this](const Camera* camera) {
           return camera->Shows(Owner()) &&
                  WorldBounds().Transformed(camera->WorldToCamera()).Overlaps(camera->Volume());
         });
}

}  // namespace engine
