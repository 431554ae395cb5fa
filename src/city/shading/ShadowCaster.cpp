/*
 * Turns a camera's view of the city into the shadow map that shaders read through global values.
 * Create puts the work off to the next frame, where Do runs its steps in a fixed order: the camera
 * draws into depthTarget1, Refine passes that through blurMat into depthTarget2, and PostRender
 * publishes the result with its matrix and bias.
 */
#include "city/shading/ShadowCaster.h"

#include "city/shading/TextureSpace.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Renderer.h"

void ShadowCaster::Register(engine::Registry& types) {
  types.Class<ShadowCaster, engine::Component>("ShadowCaster")
      .Field("bias", &ShadowCaster::bias)
      .Field("depthTarget1", &ShadowCaster::depthTarget1)
      .Field("depthTarget2", &ShadowCaster::depthTarget2)
      .Field("blurDepthTarget1", &ShadowCaster::blurDepthTarget1)
      .Field("blurDepthTarget2", &ShadowCaster::blurDepthTarget2)
      .Field("cam", &ShadowCaster::cam)
      .Field("blurMat", &ShadowCaster::blurMat)
      .Field("blurIteration", &ShadowCaster::blurIteration)
      .Field("addRed", &ShadowCaster::addRed)
      .Field("mid", &ShadowCaster::mid)
      .Field("mul", &ShadowCaster::mul)
      .Field("realTime", &ShadowCaster::realTime)
      .Method("Create", &ShadowCaster::Create);
}

void ShadowCaster::Create() {
  if (!Owner().IsActive()) return;
  // A request that is still waiting is replaced, so several changes within one frame cost a single
  // map.
  pending.Stop();
  pending = StartRoutine(DoNextFrame());
}

void ShadowCaster::SetBias(float value) {
  bias = value;
  Create();
}

void ShadowCaster::SetResolution(int pixels) {
  depthTarget1->MakeTarget({pixels, pixels}, true);
  depthTarget2->MakeTarget({pixels, pixels}, false);
  // The targets were just made anew, so they need a new picture.
  Create();
}

engine::Routine ShadowCaster::DoNextFrame() {
  co_await engine::NextFrame();
  Do();
}

void ShadowCaster::Do() {
  PreRender();
  cam->Render();
  // Has to read depthTarget1 before its contents are released below.
  Refine();
  // What the camera saw lies idle until the next request, a texture and a depth buffer of megabytes.
  depthTarget1->LetGo();
  PostRender();
}

void ShadowCaster::PreRender() {
  cam->target = depthTarget1;
  cam->SetEnabled(true);
}

void ShadowCaster::Refine() {
  blurMat->values.Set("_addRed", addRed);
  blurMat->values.Set("_mid", mid);
  blurMat->values.Set("_mul", mul);
  Copy(*depthTarget1, *depthTarget2, 0);
}

void ShadowCaster::ApplyBlur() {
  Copy(*depthTarget1, *blurDepthTarget1, 2);
  // Each round goes to the second blur target and back, so the result ends in the first, whatever
  // the number of rounds.
  for (int i = 0; i < blurIteration; ++i) {
    Copy(*blurDepthTarget1, *blurDepthTarget2, 3);
    Copy(*blurDepthTarget2, *blurDepthTarget1, 4);
  }
}

void ShadowCaster::Copy(engine::Texture& source, engine::Texture& target, int pass) {
  blurMat->values.SetTexture("_MyDepthTex", &source);
  engine::Renderer::Blit(source, target, *blurMat, pass);
}

void ShadowCaster::PostRender() {
  cam->SetEnabled(false);
  engine::ShaderValues& globals = engine::ShaderValues::Globals();
  // Published together with the picture it was drawn with, so that lookups match the map until the
  // next request.
  globals.Set("_ShadowMatrix", ShadowMatrix());
  globals.SetTexture("_ShadowTex", depthTarget2);
  globals.Set("_ShadowBias", bias);
}

// Applied from right to left: world to clip space, then to the texture, where -1 becomes 0, 0
// becomes 0.5 and 1 becomes 1.
engine::Mat4 ShadowCaster::ShadowMatrix() const { return ClipToTexture * cam->WorldToClip(); }
