/*
 * Sets up a second camera that renders with the normals material into a texture, which shaders
 * read as a global. Without a material or a camera nothing is created, and the later updates
 * return early.
 */
#include "city/props/ToonWaterScripts.h"

#include "engine/reflection/Registry.h"

void ToonWaterScripts::Register(engine::Registry& types) {
  types.Class<ToonWaterScripts, engine::Component>("ToonWaterScripts")
      .Field("normalsShader", &ToonWaterScripts::normalsShader)
      .Field("layers", &ToonWaterScripts::layers);
}

void ToonWaterScripts::OnStart() {
  const engine::Camera* camera = Owner().Get<engine::Camera>();
  if (!normalsShader || !camera) return;
  renderTexture.MakeTarget(camera->PixelSize(), true);
  engine::ShaderValues::Globals().SetTexture("_CameraNormalsTexture", &renderTexture);

  cloneCamera = &engine::SceneObject::Create("Normals camera", &Owner()).Add<engine::Camera>();
  // The copy comes first, since it would overwrite the settings that make the twin differ.
  cloneCamera->CopyFrom(*camera);
  cloneCamera->target = &renderTexture;
  cloneCamera->replacement = normalsShader;
  cloneCamera->finish = nullptr;
  cloneCamera->depth = camera->depth - 1;
  // Masking can only take layers away, so the twin draws nothing that the main camera leaves out.
  cloneCamera->layers.mask &= layers.mask;
  cloneCamera->background = {0, 0, 0, 0};
}

void ToonWaterScripts::OnLateUpdate() {
  if (!cloneCamera) return;
  const engine::Camera& camera = *Owner().Get<engine::Camera>();
  // The copy was made once, so zoom and pixel size have to be carried over as they change.
  cloneCamera->orthographicSize = camera.orthographicSize;
  if (cloneCamera->PixelSize() != camera.PixelSize()) renderTexture.MakeTarget(camera.PixelSize(), true);
}
