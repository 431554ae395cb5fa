/*
 * Ties a bulb's power to the model it shows, and its animation speed to how it moves. `ChangeView`
 * puts the multiplier of the shown skin into a parameter that `SetupParameter` adds to the power.
 * Each node may change the vehicle, which sets the factor that `OnWalk` applies to playback.
 */
#include "city/walkers/BulbBaked.h"

#include "city/walkers/BakedAnimator.h"
#include "city/walkers/BulbModelStore.h"
#include "city/walkers/BulbVehicle.h"
#include "economy/skins/BulbSkinData.h"
#include "engine/reflection/Registry.h"

void BulbBaked::Register(engine::Registry& types) {
  types.Class<BulbBaked, Bulb>("BulbBaked")
      .Field("bulbModelStore", &BulbBaked::bulbModelStore)
      .Field("bulbVehicle", &BulbBaked::bulbVehicle);
}

void BulbBaked::SetupParameter(AbstractEvaluator& power) {
  Bulb::SetupParameter(power);
  power.AddParameter(skinPowerBoostParameter);
}

void BulbBaked::ChangeView(const std::string& skinKey) {
  Bulb::ChangeView(skinKey);
  // The store must choose first: it may fall back to the default skin, so the multiplier comes
  // from the view it settled on, not from `skinKey`.
  bulbModelStore->SetActiveView(skinKey);
  skinPowerBoostParameter.SetValue(bulbModelStore->GetCurrentView().Data().PowerMultiplier());
}

void BulbBaked::OnSpawn() {
  Bulb::OnSpawn();
  animatorSpeedFactor = 1;
  bulbVehicle->HideAll();
}

void BulbBaked::OnStartWalk(int from, int to) {
  Bulb::OnStartWalk(from, to);
  OnChangeNode(from);
}

void BulbBaked::OnWalk(int /*node*/) {
  bulbModelStore->GetCurrentView().GetBakeAnimator().speed = animatorSpeedFactor * StrideRate(Owner());
}

void BulbBaked::OnReachedNode(int node) {
  Bulb::OnReachedNode(node);
  OnChangeNode(node);
}

void BulbBaked::OnChangeNode(int node) {
  animatorSpeedFactor = bulbVehicle->ChangeVehicle(VehicleAt(node)) ? 0 : 1;
}
