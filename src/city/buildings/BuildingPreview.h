#pragma once

#include <memory>
#include <vector>

#include "city/props/FOWCamera.h"
#include "city/shading/ShadowCaster.h"
#include "engine/render/MeshRenderer.h"

/// Gives the portrait a shadow map of its own.
class BuildingShadowCaster : public ShadowCaster {
public:
  static void Register(engine::Registry& types);

  static void Clear();
  void PostRender() override;

  std::vector<engine::Handle<engine::MeshRenderer>> Mrs;
};

/// Gives the portrait a light map of its own.
class BuildingFOWCamera : public FOWCamera {
public:
  static void Register(engine::Registry& types);

  void Init() override { Publish("_FOWTexPreview", "_FOWSizePreview", "_FOWCenterPreview"); }
  void Off() override { engine::ShaderValues::Globals().SetTexture("_FOWTexPreview", nullptr); }
};

/// A studio in which a lit copy of a building sits for its portrait.
class BuildingPreview : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// False, with the zero vector, when the line runs along the plane.
  static bool LinePlaneIntersection(engine::Vec3& intersection, engine::Vec3 linePoint,
                                    engine::Vec3 lineVector, engine::Vec3 planeNormal,
                                    engine::Vec3 planePoint);

  void Init();
  /// `props` stand beside the model in the city, and join it in the picture.
  void Take(const engine::SceneObject& model, const engine::SceneObject* props = nullptr);
  void TurnOff() { Owner().SetActive(false); }
  /// Square, and live from Take until TurnOff. For an `Image`'s `SetTexture`.
  const std::shared_ptr<engine::Texture>& Portrait() const { return portrait; }

private:
  void Dress(engine::SceneObject& copy) const;
  void Frame(const engine::Bounds& bounds);
  void CastShadow(const engine::SceneObject& copy);

  engine::Handle<engine::Camera> previewCamera;
  engine::Handle<BuildingShadowCaster> shadowCaster;
  engine::Handle<BuildingFOWCamera> fowCamera;
  engine::Handle<engine::SceneObject> container;
  engine::Handle<engine::SceneObject> lightPlane;
  engine::Handle<engine::SceneObject> ground;

  engine::LayerMask previewLayer = 0;
  engine::LayerMask defaultLayer = 0;
  engine::LayerMask defaultPreview = 0;
  std::shared_ptr<engine::Texture> portrait;
};
