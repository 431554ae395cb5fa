#include "city/props/ToonWaterScripts.h"

#include "engine/reflection/Registry.h"

void ToonWaterScripts::Register(engine::Registry& types) {
  types.Class<ToonWaterScripts, engine::Component>("ToonWaterScripts")
      .Field("normalsShader", &ToonWaterScripts::normalsShader);
}

void ToonWaterScripts::OnStart() {
  const engine::Camera* camera = Owner().Get<engine::Camera>();
  if (!normalsShader || !camera) return;
  renderTexture.MakeTarget(camera->PixelSize(), true);
  engine::ShaderValues::Globals().SetTexture("_CameraNormalsTexture", &renderTexture);

  cloneCamera = &engine::SceneObject::Create("Normals camera", &Owner()).Add<engine::Camera>();
  cloneCamera->CopyFrom(*camera);
  cloneCamera->target = &renderTexture;
  cloneCamera->replacement = normalsShader;
  cloneCamera->finish = nullptr;
  cloneCamera->depth = camera->depth - 1;
}
