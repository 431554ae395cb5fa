/*
 * Adds to a walking Character what makes it a bulb: a route record, a power parameter, the active
 * skin and an effect on entering a building. The walk hooks call the base class and keep data.from
 * at the node last left or reached. Spawning and despawning both clear the route, so a reused bulb
 * carries nothing over from its last walk.
 */
#include "city/walkers/Bulb.h"

#include <utility>

#include "city/buildings/Building.h"
#include "city/factory/BulbFactory.h"
#include "city/particles/MainParticle.h"
#include "city/props/BillBoard.h"
#include "economy/cities/Cities.h"
#include "economy/skins/SkinManager.h"
#include "engine/reflection/Registry.h"

void Bulb::Register(engine::Registry& types) {
  types.Class<Bulb, Character>("Bulb")
      .Field("spawnProbability", &Bulb::spawnProbability)
      .Field("data", &Bulb::data)
      .Field("SpawnNode", &Bulb::spawnNode)
      .Field("EndTime", &Bulb::endTime)
      .Property("EffectivePower", &Bulb::EffectivePower)
      .Property("EffectiveSpeed", &Bulb::EffectiveSpeed);
}

void Bulb::Init(BulbFactory& factory) { bulbFactory = &factory; }

void Bulb::DoWalk(int from, Building& building, StartCallback onStart, NodeCallback onReachedNode,
                  Callback onCompleted) {
  // Noted before the walk starts, since OnWalkCompleted uses it to tell whether the walk led to a
  // building.
  data.toBuilding = building.Data().id;
  DoWalk(from, building.NodeIndex(), std::move(onStart), std::move(onReachedNode), std::move(onCompleted));
}

std::string Bulb::ActiveSkinKey() const { return SkinManager::Instance().ActiveSkinKey(); }

void Bulb::AlignOutline() {
  if (auto* outline = Owner().GetInChildren<BillBoard>()) outline->Align();
}

float Bulb::EffectiveSpeed() const {
  // Read from the current city on each call, so a change of the parameter reaches bulbs already
  // under way.
  return Cities::Current().Parameters().BulbSpeedFinal->Value().AsFloat();
}

void Bulb::UpdateParameter(SecuredDouble powerMultiplier) {
  // The exchange returns the old flag, so the parameters are linked on the first call only;
  // linking again would add them a second time. Later calls just set the multiplier.
  if (!std::exchange(isSetupParameter, true)) {
    effectivePowerParameter.AddParameter(powerParameter);
    SetupParameter(effectivePowerParameter);
  }
  data.powerMultiplier = powerMultiplier;
  powerParameter.SetValue(powerMultiplier);
}

void Bulb::SetupParameter(AbstractEvaluator& power) {
  power.AddParameter(*Cities::Current().Parameters().BulbPowerFinal);
}

void Bulb::OnSpawn() {
  Character::OnSpawn();
  ForgetRoute();
  // Looked up at each spawn, as the active skin may have changed since the last one.
  ChangeView(ActiveSkinKey());
}

void Bulb::OnDespawn() { ForgetRoute(); }

void Bulb::ForgetRoute() {
  // Stands for no node, until a walk starts.
  data.from = -1;
  data.toBuilding.clear();
}

void Bulb::OnStartWalk(int from, int to) {
  Character::OnStartWalk(from, to);
  data.from = from;
}

void Bulb::OnReachedNode(int node) {
  Character::OnReachedNode(node);
  data.from = node;
}

void Bulb::OnWalkCompleted() {
  // The effect is placed by the bulb's position, so it is spawned before the base class completes
  // the walk.
  if (!data.toBuilding.empty()) MainParticle::Instance()->SpawnBulbEnterBuildingEffect(OneStepBehind());
  Character::OnWalkCompleted();
}

// One unit against the facing direction: at (5, 0, 3) and facing along +x, this gives (4, 0, 3).
engine::Vec3 Bulb::OneStepBehind() const { return Owner().Position() - Owner().Rotation() * engine::Forward; }
