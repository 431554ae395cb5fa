/*
 * Photographs each listed object alone, by cloning it onto a layer of its own and fitting an
 * orthographic camera around the clone. Create returns the pictures in the order of the objects.
 * Camera and global shader values are shared between the pictures, so Render puts them back before
 * it returns.
 */
#include "city/shading/ObjectShadowCaster.h"

#include <optional>

#include "engine/reflection/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int pictureSize = 512;

engine::Bounds BoundsOf(const engine::SceneObject& object) {
  // Starts from the first renderer's box, so that no default box is mixed into the union; only an
  // object without renderers gets the default.
  std::optional<engine::Bounds> whole;
  for (const engine::MeshRenderer* renderer : object.GetAllInChildren<engine::MeshRenderer>()) {
    whole = whole ? whole->Union(renderer->WorldBounds()) : renderer->WorldBounds();
  }
  return whole.value_or(engine::Bounds());
}

}  // namespace

void ObjectShadowCaster::Register(engine::Registry& types) {
  types.Class<ObjectShadowCaster, engine::Component>("ObjectShadowCaster")
      .Field("objects", &ObjectShadowCaster::objects)
      .Field("cam", &ObjectShadowCaster::cam);
}

std::vector<engine::Bitmap> ObjectShadowCaster::Create() {
  std::vector<engine::Bitmap> pictures;
  pictures.reserve(objects.size());
  for (const auto& object : objects) pictures.push_back(Render(*object));
  return pictures;
}

engine::Bitmap ObjectShadowCaster::Render(const engine::SceneObject& go) {
  engine::SceneObject& clone = engine::Instantiate(go);
  clone.SetPosition(go.Position());
  clone.SetRotation(go.Rotation());
  clone.SetLayer(engine::LayerNamed("ObjectShadow"));
  for (const auto& child : clone.Children()) child->SetLayer(clone.Layer());

  const engine::Bounds bounds = BoundsOf(clone);
  engine::ShaderValues::Globals().Set("_Clip", 2);
  // Half the diagonal is the radius of a sphere around the box, which fits however the camera is
  // turned: a size of (2, 4, 4) has a diagonal of 6 and gives 3.
  cam->orthographicSize = length(bounds.Size()) * 0.5f;
  cam->Owner().SetPosition(bounds.Center() - cam->Owner().Rotation() * engine::Forward * 10.0f);

  engine::Texture target;
  target.MakeTarget(glm::ivec2(pictureSize), false);
  cam->SetEnabled(true);
  cam->target = &target;
  cam->Render();
  engine::Bitmap picture =
      engine::Renderer::Current() ? target.ReadBack() : engine::Bitmap(pictureSize, pictureSize);
  // The texture is local to this call, so the camera must not keep pointing at it.
  cam->target = nullptr;
  cam->SetEnabled(false);

  clone.SetActive(false);  // Out of the next object's picture at once.
  clone.Destroy();
  engine::ShaderValues::Globals().Set("_Clip", 0);
  return picture;
}
