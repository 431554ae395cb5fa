#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Layers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

/// An orthographic view along its object's z axis, drawn in every frame while it is enabled.
class Camera : public Component {
public:
  static void Register(Registry& types);

  /// The enabled camera that is marked `main`, or none.
  static Camera* Main();
  /// The enabled cameras, in the order in which they are drawn.
  static std::vector<Camera*> All();

  /// Draws it once, enabled or not. Without GL, that waits for the first frame that is drawn.
  void Render();
  /// Takes every setting of `other` but `main`.
  void CopyFrom(const Camera& other);

  /// Of its target, or of the screen.
  glm::ivec2 PixelSize() const;
  bool Shows(const SceneObject& object) const { return (layers.mask & object.Layer()) != 0; }
  /// What it sees, in its own space.
  Bounds Volume() const;
  Mat4 WorldToCamera() const;
  Mat4 Projection() const;
  Mat4 WorldToClip() const { return Projection() * WorldToCamera(); }

  /// A screen point is in pixels from the bottom left; its z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// Starts at the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  float orthographicSize = 5;  ///< Half the height of the view, or of the design's shape on a narrower one.
  float nearClip = 0.3f;
  float farClip = 1000;
  Layers layers;
  int depth = 0;  ///< Cameras of lower depth are drawn first.
  bool main = false;
  bool clears = true;  ///< Off to draw over what other cameras drew.
  Color background{0, 0, 0, 0};
  Handle<Texture> target;        ///< None for the screen.
  Handle<Material> replacement;  ///< Draws whatever is opaque with this instead, and nothing else.
  Handle<Material> finish;       ///< Smooths edges and adds halos; canvases and particles come after it.
  bool cached = false;           ///< The target is redrawn only when a mesh in view, or its block, changes.

private:
  friend class Renderer;

  void OnEnable() override;
  void OnDisable() override;

  Texture picture;  ///< Before the finish.
  Texture halos;
  Texture spare;
  std::size_t drawnFingerprint = 0;
};

}  // namespace engine
