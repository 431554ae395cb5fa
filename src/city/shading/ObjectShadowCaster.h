#pragma once

#include <vector>

#include "engine/render/Camera.h"

/// An authoring tool that draws the shadow of a single object into a picture.
class ObjectShadowCaster : public engine::Component {
public:
  static void Register(engine::Registry& types);

  std::vector<engine::Bitmap> Create();
  engine::Bitmap Do(const engine::SceneObject& go) { return Render(go); }
  /// Blank without GL.
  engine::Bitmap Render(const engine::SceneObject& go);

private:
  std::vector<engine::Handle<engine::SceneObject>> objects;
  engine::Handle<engine::Camera> cam;
};
