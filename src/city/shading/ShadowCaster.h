#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

/// Draws the city's shadow map when asked to, so that a city at rest spends nothing on shadows.
class ShadowCaster : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Asks for a new map in the next frame. Ignored while the object is inactive.
  void Create();
  void Do();
  void PreRender();
  void Refine();
  void ApplyBlur();
  virtual void PostRender();

  // For the quality panel; each change asks for a new map.
  float Bias() const { return bias; }
  void SetBias(float value);
  int Resolution() const { return depthTarget1->Width(); }
  void SetResolution(int pixels);

protected:
  /// From the world into the map.
  engine::Mat4 ShadowMatrix() const;

  float bias = 0.005f;
  engine::Handle<engine::Texture> depthTarget1;  ///< What the camera saw.
  engine::Handle<engine::Texture> depthTarget2;  ///< The refined map.
  engine::Handle<engine::Camera> cam;

private:
  engine::Routine DoNextFrame();
  void Copy(engine::Texture& source, engine::Texture& target, int pass);

  engine::Handle<engine::Texture> blurDepthTarget1;
  engine::Handle<engine::Texture> blurDepthTarget2;
  engine::Handle<engine::Material> blurMat;
  int blurIteration = 0;
  float addRed = 0;
  float mid = 0.5f;
  float mul = 1;
  bool realTime = false;
  engine::RoutineHandle pending;
};
