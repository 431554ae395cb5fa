#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Sets how the sprite beside it is blurred.
class Blur : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override;

  engine::Color color{0, 0, 0, 1};
  float width = 2;
  float strength = 1;
};

/// Blurs all that the camera beside it sees. The camera needs a finish.
class CameraBlur : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Enable(float duration);
  void Disable(float duration);

private:
  void OnCreate() override;
  void FadeTo(float target, float duration);

  engine::Handle<engine::Material> sharp;
  float amount = 0;
};
