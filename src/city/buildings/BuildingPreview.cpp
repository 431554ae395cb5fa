/*
 * Takes a square portrait of a building from a copy of its model, shown fully lit on layers of its
 * own. Init prepares the target texture and must run before Take. Take replaces the previous copy,
 * dresses it, fits the camera to its bounds and has its shadow cast, and only then turns the
 * camera on.
 */
#include "city/buildings/BuildingPreview.h"

#include "city/buildings/BuildingDecorate.h"
#include "city/props/AbstractLitedBehavior.h"
#include "city/root/City.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Registry.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int PortraitPixels = 512;
/// How far back the cameras stand.
constexpr float Distance = 60;

Vec3 ForwardOf(const SceneObject& object) { return object.Rotation() * engine::Forward; }

}  // namespace

void BuildingShadowCaster::Register(engine::Registry& types) {
  types.Class<BuildingShadowCaster, ShadowCaster>("BuildingShadowCaster");
}

void BuildingShadowCaster::Clear() {
  engine::ShaderValues::Globals().SetTexture("_ShadowTexPreview", nullptr);
}

// The results are published twice: globally under the preview names, and under the ordinary names
// in each listed renderer's block, where they apply to that mesh alone.
void BuildingShadowCaster::PostRender() {
  cam->SetEnabled(false);
  engine::ShaderValues& globals = engine::ShaderValues::Globals();
  globals.Set("_ShadowMatrixPreview", ShadowMatrix());
  globals.SetTexture("_ShadowTexPreview", depthTarget2);
  globals.Set("_ShadowBiasPreview", bias);
  for (engine::MeshRenderer* renderer : Mrs) {
    if (!renderer) continue;
    renderer->block.Set("_ShadowMatrix", ShadowMatrix());
    renderer->block.SetTexture("_ShadowTex", depthTarget2);
    renderer->block.Set("_ShadowBias", bias);
  }
}

void BuildingFOWCamera::Register(engine::Registry& types) {
  types.Class<BuildingFOWCamera, FOWCamera>("BuildingFOWCamera");
}

void BuildingPreview::Register(engine::Registry& types) {
  types.Class<BuildingPreview, engine::Component>("BuildingPreview")
      .Field("previewCamera", &BuildingPreview::previewCamera)
      .Field("shadowCaster", &BuildingPreview::shadowCaster)
      .Field("fowCamera", &BuildingPreview::fowCamera)
      .Field("container", &BuildingPreview::container)
      .Field("lightPlane", &BuildingPreview::lightPlane)
      .Field("ground", &BuildingPreview::ground);
}

// Works in both directions along the line. From a height of 10 straight down to the ground, both
// dot products are negative, -10 / -1, which gives a distance of 10. A line parallel to the plane,
// or one too short to have a direction, gives false and a zero point.
bool BuildingPreview::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVector,
                                            Vec3 planeNormal, Vec3 planePoint) {
  const Vec3 direction = glm::length(lineVector) < 1e-5f ? Vec3(0) : glm::normalize(lineVector);
  const float approach = glm::dot(planeNormal, direction);
  intersection = Vec3(0);
  if (approach == 0) return false;
  intersection = linePoint + direction * (glm::dot(planeNormal, planePoint - linePoint) / approach);
  return true;
}

// The city must already be there, since the size, background and placement of its map camera are
// copied. This happens once, so later changes to that camera are not followed.
void BuildingPreview::Init() {
  previewLayer = engine::LayerNamed("BuildingPreview");
  defaultLayer = engine::LayerNamed("Default");
  defaultPreview = engine::LayerNamed("DefaultPreview");
  portrait = std::make_shared<engine::Texture>();
  portrait->MakeTarget(glm::ivec2(PortraitPixels), true);
  previewCamera->target = portrait.get();

  const SceneObject& cityMap = City::Current()->FowCamera().Owner();
  SceneObject& ownMap = fowCamera->Owner();
  ownMap.Get<engine::Camera>()->orthographicSize = cityMap.Get<engine::Camera>()->orthographicSize;
  ownMap.Get<engine::Camera>()->background = cityMap.Get<engine::Camera>()->background;
  ownMap.SetPosition(cityMap.Position());
  ownMap.SetRotation(cityMap.Rotation());
  ownMap.SetLocalScale(cityMap.LocalScale());
  TurnOff();
}

void BuildingPreview::Take(const SceneObject& model, const SceneObject* props) {
  previewCamera->SetEnabled(false);
  // Detaching is what shortens the list and lets the loop end, so it must not be left to the
  // destruction.
  while (!container->Children().empty()) {
    SceneObject& old = *container->Children().back();
    old.SetActive(false);
    old.SetParent(nullptr);
    old.Destroy();
  }
  Owner().SetActive(true);
  container->SetLocalScale(model.Scale());

  // A model may still be rising out of the ground.
  const Vec3 sunk(0, model.Position().y, 0);
  // A model at (4, -3, 7) is placed at (4, 0, 7). Its collider's bounds are raised by the same 3
  // further down, so the camera frames the copy and not the sunken original.
  const Vec3 place = model.Position() - sunk;
  SceneObject& copy = engine::Instantiate(model, container);
  copy.SetPosition(place);
  copy.SetRotation(model.Rotation());
  copy.SetLocalScale(Vec3(1));
  if (props) engine::Instantiate(*props, &copy);
  copy.SetActive(true);
  lightPlane->SetPosition(place);
  ground->SetPosition(place - Vec3(0, 0.2f, 0));

  Dress(copy);
  const engine::Bounds bounds = model.GetInChildren<engine::BoxCollider>(engine::Search::All)->WorldBounds();
  Frame({bounds.min - sunk, bounds.max - sunk});
  CastShadow(copy);
  previewCamera->SetEnabled(true);
}

void BuildingPreview::Dress(SceneObject& copy) const {
  for (auto* renderer : copy.GetAllInChildren<engine::MeshRenderer>()) {
    SceneObject& part = renderer->Owner();
    // Lamplight belongs to the city's light map, and would show here as a bare quad.
    if (part.Layer() == engine::LayerNamed("LightMap")) renderer->SetEnabled(false);
    // Parts on the default layer get a preview layer of their own, so the two groups stay apart.
    part.SetLayer(part.Layer() == defaultLayer ? defaultPreview : previewLayer);
    if (auto* decorate = part.Get<BuildingDecorate>()) {
      // Full light whatever the state of the real building, which may still be dark.
      decorate->Simulate(1);
      renderer->SetEnabled(decorate->Preview());
    }
  }
  for (auto* prop : copy.GetAllInChildren<AbstractLitedBehavior>()) prop->OnLited();
}

// Measures the bounds as the camera sees them, finds where its axis through their centre meets the
// ground, and steps back from there. The camera must not look level, or that point falls back to
// the origin. A view of 6 by 8 has a diagonal of 10, giving a camera size of 5 and a light plane
// scaled to 30.
void BuildingPreview::Frame(const engine::Bounds& bounds) {
  SceneObject& eye = previewCamera->Owner();
  const engine::Bounds seen = bounds.Transformed(glm::inverse(eye.WorldMatrix()));
  const Vec3 center = eye.ToWorld(Vec3(engine::Vec2(seen.Center()), 0));
  Vec3 onGround;
  LinePlaneIntersection(onGround, center, ForwardOf(eye), engine::Up, Vec3(0));
  eye.SetPosition(onGround - ForwardOf(eye) * Distance);

  const float diagonal = glm::length(engine::Vec2(seen.Size()));
  previewCamera->orthographicSize = diagonal / 2;
  lightPlane->SetLocalScale(Vec3(diagonal * 3));
}

// The caster is moved back along its own direction, which keeps the copy on its axis. Its list of
// renderers is replaced before Create, so that PostRender writes to the new copy's meshes.
void BuildingPreview::CastShadow(const SceneObject& copy) {
  BuildingShadowCaster::Clear();
  shadowCaster->Owner().SetPosition(copy.Position() - ForwardOf(shadowCaster->Owner()) * Distance);
  const auto renderers = copy.GetAllInChildren<engine::MeshRenderer>();
  shadowCaster->Mrs.assign(renderers.begin(), renderers.end());
  shadowCaster->Create();
}
