/*
 * Runs the life of one Halloween bulb, which leaves the street through `bulbFactory` when it is
 * tapped or when its time is up. Both ways out share `despawnRoutine`, and a tap stops it first so
 * that the timer cannot remove the bulb a second time. A tap also uses up the event's bonus and
 * shows it as candies.
 */
#include "city/walkers/ScaryBulbBaked.h"

#include "city/factory/BulbFactory.h"
#include "city/particles/UIParticle.h"
#include "core/scheduling/Extensions.h"
#include "economy/seasons/EventManager.h"
#include "economy/skins/SkinManager.h"
#include "engine/reflection/Registry.h"
#include "ui/hud/MainUI.h"

namespace Objects {

using Pellum::Events::EventManager;
using Pellum::Events::HalloweenEvent;

void ScaryBulbBaked::Register(engine::Registry& types) {
  types.Class<ScaryBulbBaked, BulbBaked>("Objects.ScaryBulbBaked")
      .Method("OnTapped", &ScaryBulbBaked::OnTapped);
}

std::string ScaryBulbBaked::ActiveSkinKey() const { return SkinManager::Instance().ScarySkin().id; }

float ScaryBulbBaked::ScaryBulbLifeTime() {
  return EventManager::Instance().Halloween()->ScaryBulbLifeTime();
}

void ScaryBulbBaked::OnSpawn() {
  BulbBaked::OnSpawn();
  // A pooled bulb can spawn again, and a timer left from its last life must not cut this one
  // short.
  StopDespawnRoutine();
  despawnRoutine = Extensions::Delay(*this, ScaryBulbLifeTime(), [this] { bulbFactory->RemoveScary(*this); });
  wex::pooling::PoolingMaster::Despawn(*this, HalloweenEvent::LongestScaryBulbLife);
}

void ScaryBulbBaked::OnTapped() {
  // Taken before the removal, since the candies appear where the bulb was tapped.
  const engine::Vec3 position = Owner().Position();
  StopDespawnRoutine();
  bulbFactory->RemoveScary(*this);
  const auto candies = static_cast<float>(EventManager::Instance().Halloween()->ConsumeBonus());
  MainUI::Instance()->uiParticle->SpawnCollectCandiesEffect(position, candies, false);
}

}  // namespace Objects
