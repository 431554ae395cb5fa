/*
 * Raises its callbacks when the selected building is lit, checking at once on being enabled in
 * case that has already happened.
 */
#include "city/buildings/BuildingListener.h"

#include "engine/reflection/Registry.h"

void BuildingListener::Register(engine::Registry& types) {
  types.Class<BuildingListener, engine::Component>("BuildingListener")
      .Field("building", &BuildingListener::building)
      .Field("onFullyLit", &BuildingListener::onFullyLit);
}

void BuildingListener::OnEnable() {
  if (BuildingData* data = building.Building()) data->OnLit.Subscribe(this, &BuildingListener::Check);
  Check();
}

void BuildingListener::OnDisable() {
  if (BuildingData* data = building.Building()) data->OnLit.Unsubscribe(this);
}

void BuildingListener::Check() {
  BuildingData* data = building.Building();
  if (!data || !data->Lit()) return;
  // Stops listening before the calls are made, so nothing they set off can lead back here through
  // OnLit.
  data->OnLit.Unsubscribe(this);
  onFullyLit.Raise();
}
