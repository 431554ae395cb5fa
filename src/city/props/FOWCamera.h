#pragma once

#include "engine/render/ShaderValues.h"
#include "engine/scene/Component.h"

/// Hands shaders the light map: warmth, lamplight and fog, as its camera sees them from above.
class FOWCamera : public engine::Component {
public:
  static void Register(engine::Registry& types);

  virtual void Init() { Publish("_FOWTex", "_FOWSize", "_FOWCenter"); }
  virtual void Off() { engine::ShaderValues::Globals().SetTexture("_FOWTex", nullptr); }

protected:
  void Publish(engine::ShaderName texture, engine::ShaderName size, engine::ShaderName center) const;

private:
  void OnEnable() override { Init(); }
  void OnDisable() override { Off(); }
};
