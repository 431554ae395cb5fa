#pragma once

#include "city/shading/TextureSpace.h"
#include "engine/render/Camera.h"

/// Tells shaders where its camera's beam falls.
class LightCastCamera : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnLateUpdate() override;

  engine::Handle<engine::Camera> cam;
  engine::Mat4 biasMatrix = ClipToTexture;
};
