/*
 * Registers the selector types for use in data, and lets the viewer fetch its node again after an
 * edit.
 */
#include "economy/cities/CitySelectors.h"

#include "engine/reflection/Registry.h"

void BuildingSelector::Register(engine::Registry& types) {
  types.Class<BuildingSelector>("BuildingSelector")
      .Field("city", &BuildingSelector::city)
      .Field("block", &BuildingSelector::block)
      .Field("building", &BuildingSelector::building)
      .Property("Building", &BuildingSelector::Building);
}

void CityParameterViewer::Register(engine::Registry& types) {
  types.Class<CityParameterViewer, engine::Component>("CityParameterViewer")
      .Field("city", &CityParameterViewer::city)
      .Field("parameter", &CityParameterViewer::parameter)
      .Method("Refresh", &CityParameterViewer::Refresh);
}

void CityParameterViewer::Refresh() {
  // Drops the earlier choice, so that an edited `city` is looked up anew.
  city.Reset();
  // No city, or one without parameters yet, leaves `parameter` as it was.
  if (const CityData* chosen = city.Value(); chosen && chosen->HasParameters())
    chosen->Parameters().Inject(*this);
}
