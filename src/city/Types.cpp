/*
 * Enters the city's classes in the type registry: the city itself, its shading, its walkers, its
 * props and its buildings. Most classes describe their own fields and methods in a static
 * `Register`, and this function only calls them in turn. It runs from `app::RegisterTypes`, after
 * the engine's, the core's and the economy's types.
 */
#include "city/Types.h"

#include "city/buildings/Block.h"
#include "city/buildings/Building.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "city/buildings/BuildingDecorate.h"
#include "city/buildings/BuildingListener.h"
#include "city/buildings/BuildingPreview.h"
#include "city/camera/CameraController.h"
#include "city/factory/BulbFactory.h"
#include "city/king/BulbKingController.h"
#include "city/king/GiantBulb.h"
#include "city/particles/MainParticle.h"
#include "city/particles/UIParticle.h"
#include "city/props/BillBoard.h"
#include "city/props/BoatShadow.h"
#include "city/props/Boats.h"
#include "city/props/BuildingOutline.h"
#include "city/props/Clock.h"
#include "city/props/FOWCamera.h"
#include "city/props/GlowQuad.h"
#include "city/props/IdleAnimator.h"
#include "city/props/LEDSystem.h"
#include "city/props/Lamp.h"
#include "city/props/LightCastCamera.h"
#include "city/props/LightMaskAnimation.h"
#include "city/props/LightPlane.h"
#include "city/props/MerryGoRound.h"
#include "city/props/Monument.h"
#include "city/props/ParticleCallback.h"
#include "city/props/Rotator.h"
#include "city/props/ToonWaterScripts.h"
#include "city/props/Train.h"
#include "city/props/Wheel.h"
#include "city/root/City.h"
#include "city/root/CityBootstrap.h"
#include "city/root/ResourcesProxy.h"
#include "city/root/SceneTransition.h"
#include "city/shading/ObjectShadowCaster.h"
#include "city/shading/ShadowCaster.h"
#include "city/shading/Water.h"
#include "city/taps/TapProcessor.h"
#include "city/walkers/BakedAnimationData.h"
#include "city/walkers/BakedAnimator.h"
#include "city/walkers/BulbBlobShadow.h"
#include "city/walkers/BulbModelStore.h"
#include "city/walkers/BulbVehicle.h"
#include "city/walkers/Citizen.h"
#include "city/walkers/CitizenFactory.h"
#include "city/walkers/ScaryBulbBaked.h"
#include "engine/reflection/Registry.h"

// Nothing here finds classes by itself, so a new component of the city needs a line of its own.
// The registry is the only thing touched; no object of the city is made.
void RegisterCityTypes(engine::Registry& types) {
  CityBootstrap::Register(types);
  City::Register(types);
  SceneTransition::Register(types);
  ResourcesProxy::Register(types);
  TapProcessor::Register(types);
  CameraController::Register(types);
  MainParticle::Register(types);
  UIParticle::Register(types);

  ShadowCaster::Register(types);
  ObjectShadowCaster::Register(types);
  Water::Register(types);

  BakedAnimationData::Register(types);
  BakedAnimator::Register(types);
  BulbModelView::Register(types);
  BulbModelStoreAnimator::Register(types);
  BulbModelStoreBaked::Register(types);
  BulbVehicle::Register(types);
  // Has no `Register` to call, so it is entered directly, with its name and its base and without
  // fields or methods.
  types.Class<BulbBlobShadow, engine::Component>("BulbBlobShadow");
  Character::Register(types);
  Bulb::Register(types);
  BulbBaked::Register(types);
  Objects::ScaryBulbBaked::Register(types);
  Citizen::Register(types);
  CitizenFactory::Register(types);
  BulbFactory::Register(types);
  GiantBulb::Register(types);
  BulbKingController::Register(types);

  // The common base of props that react to light. `Building` searches its children for this type
  // to call `OnLited` and `Simulate`, without knowing which prop it has.
  types.Class<AbstractLitedBehavior, engine::Component>("AbstractLitedBehavior");
  LEDSystem::Register(types);
  MerryGoRound::Register(types);
  Train::Register(types);
  Wheel::Register(types);
  GlowQuad::Register(types);
  LightPlane::Register(types);
  Lamp::Register(types);
  LightMaskAnimation::Register(types);
  BuildingOutline::Register(types);
  Monument::Register(types);
  Boats::Register(types);
  BoatShadow::Register(types);
  Clock::Register(types);
  Rotator::Register(types);
  BillBoard::Register(types);
  IdleAnimator::Register(types);
  ParticleCallback::Register(types);
  FOWCamera::Register(types);
  LightCastCamera::Register(types);
  ToonWaterScripts::Register(types);

  // `Block` exposes a list of buildings yet comes before `Building`: a property may refer to a
  // class that is entered later.
  Block::Register(types);
  Building::Register(types);
  BuildingDataWrapper::Register(types);
  BuildingDecorate::Register(types);
  BuildingListener::Register(types);
  BuildingShadowCaster::Register(types);
  BuildingFOWCamera::Register(types);
  BuildingPreview::Register(types);
}
