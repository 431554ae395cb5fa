#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

class CityData;

namespace Pellum {

/// Offers the current city, and passes its changes on while it is enabled.
class CityDataProvider : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  const engine::Type* GetDataType() const override;
  engine::Value GetData() override;
  Filters BindingFilters() const override { return {"gold", "diamond", "level", "xp", "others"}; }

private:
  void OnEnable() override;
  void OnDisable() override;

  CityData* watched = nullptr;  ///< Another city may be the current one by the time it is disabled.
};

}  // namespace Pellum
