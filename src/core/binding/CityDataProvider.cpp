/*
 * Hands bindings the current city, looked up afresh at each `GetData`, and repeats under the same
 * flag names the changes of the city that was current at enabling.
 */
#include "core/binding/CityDataProvider.h"

#include "economy/cities/Cities.h"
#include "engine/reflection/Registry.h"

namespace Pellum {

void CityDataProvider::Register(engine::Registry& types) {
  types.Class<CityDataProvider, engine::Component>("Pellum.CityDataProvider");
}

const engine::Type* CityDataProvider::GetDataType() const { return &engine::TypeOf<CityData>(); }

engine::Value CityDataProvider::GetData() { return Cities::Current(); }

void CityDataProvider::OnEnable() {
  watched = &Cities::Current();
  watched->OnChanged.Subscribe(this, [this](CityData&, std::string_view flag) { RaiseChanged(flag); });
}

void CityDataProvider::OnDisable() {
  // `watched` is null until the first enabling.
  if (watched) watched->OnChanged.Unsubscribe(this);
}

}  // namespace Pellum
