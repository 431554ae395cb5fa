#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

/// Gives its camera a twin that draws which way surfaces face, so that water can foam round them.
class ToonWaterScripts : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnStart() override;
  void OnLateUpdate() override;

  engine::Handle<engine::Material> normalsShader;
  engine::Layers layers;  ///< What the twin draws: all of it is drawn twice.
  engine::Texture renderTexture;
  engine::Handle<engine::Camera> cloneCamera;
};
