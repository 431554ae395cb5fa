/*
 * Turns a tap into collecting the income of the building it hangs under, then reports it to
 * analytics and plays a sound; without a `BuildingDataWrapper` found through its parents, nothing
 * happens.
 */
#include "ui/buildings/BuildingCollectButton.h"

#include "analytics/hub/Analytics.h"
#include "city/buildings/BuildingDataWrapper.h"
#include "core/sound/SoundManager.h"
#include "engine/reflection/Registry.h"

void BuildingCollectButton::Register(engine::Registry& types) {
  types.Class<BuildingCollectButton, engine::Component, ITapable>("BuildingCollectButton");
}

void BuildingCollectButton::OnTapped() {
  auto* wrapper = Owner().GetInParents<BuildingDataWrapper>();
  if (!wrapper) return;
  wrapper->Collect(true);
  Analytics::OnCollectBuilding(wrapper->Data());
  SoundManager::Instance().PlayButtonSound();
}
