#pragma once

#include "engine/scene/Component.h"

/// Clears its object away when its particles are gone.
class ParticleCallback : public engine::Component {
public:
  enum class ParticleCallbackMethod { None, Destroy, Despawn };

  static void Register(engine::Registry& types);

private:
  void OnCreate() override;
  void OnParticleSystemStopped();

  ParticleCallbackMethod callbackMethod = ParticleCallbackMethod::None;
};
