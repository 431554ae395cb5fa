/*
 * Keeps one ResourcesProxy alive across scenes: the first to be created or looked up becomes the
 * shared instance, and a later one destroys its owner.
 */
#include "city/root/ResourcesProxy.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"

void ResourcesProxy::Register(engine::Registry& types) {
  types.Class<ResourcesProxy, engine::Component>("ResourcesProxy")
      .Field("Cities", &ResourcesProxy::cities)
      .Field("Localizer", &ResourcesProxy::localizer)
      .Field("SpinItemManager", &ResourcesProxy::spinItemManager)
      .Field("SkinManager", &ResourcesProxy::skinManager)
      .Field("CPSettings", &ResourcesProxy::cpSettings)
      .Field("IapPackManager", &ResourcesProxy::iapPackManager)
      .Field("EventManager", &ResourcesProxy::eventManager);
}

ResourcesProxy* ResourcesProxy::Instance() {
  if (!instance) instance = engine::World::Instance().Find<ResourcesProxy>();
  return instance;
}

void ResourcesProxy::OnCreate() {
  if (!instance) instance = this;
  // Instance may have adopted this object before its OnCreate ran, so identity decides who stays.
  instance == this ? Owner().KeepAcrossScenes() : Owner().Destroy();
}
