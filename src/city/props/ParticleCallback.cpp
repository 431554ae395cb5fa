/*
 * Listens for its particle system to stop, then destroys the owner, hands it back to the pool or
 * leaves it alone, as callbackMethod says.
 */
#include "city/props/ParticleCallback.h"

#include "core/pooling/PoolingMaster.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflection/Registry.h"

void ParticleCallback::Register(engine::Registry& types) {
  // The names stand in the order of the enumerators, so a new enumerator needs its name at the
  // same place.
  types.Enum<ParticleCallbackMethod>("ParticleCallback.ParticleCallbackMethod",
                                     {"None", "Destroy", "Despawn"});
  types.Class<ParticleCallback, engine::Component>("ParticleCallback")
      .Requires<engine::ParticleSystem>()
      .Field("callbackMethod", &ParticleCallback::callbackMethod);
}

void ParticleCallback::OnCreate() {
  Owner().Get<engine::ParticleSystem>()->OnStopped.Subscribe(this,
                                                             &ParticleCallback::OnParticleSystemStopped);
}

void ParticleCallback::OnParticleSystemStopped() {
  // None matches neither test, so the object stays in the scene.
  if (callbackMethod == ParticleCallbackMethod::Destroy) Owner().Destroy();
  if (callbackMethod == ParticleCallbackMethod::Despawn) wex::pooling::PoolingMaster::Despawn(Owner());
}
