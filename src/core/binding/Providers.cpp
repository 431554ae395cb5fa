/*
 * Makes the general-purpose providers known to the registry by name and supplies what their header
 * leaves out. A provider answers two questions: which type its data has, and which object holds
 * it. Those for static members answer the second with an empty value. Setters store first and
 * raise the change afterwards, because raising calls GetData and hands the result to the
 * listeners.
 */
#include "core/binding/Providers.h"

#include <utility>

#include "core/config/Constants.h"
#include "core/config/GlobalConfig.h"
#include "core/profile/Settings.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/Inventory.h"

namespace {

// One template serves several types: the static type is chosen at compile time, while GetData
// comes from the base and stays empty.
template <class Statics>
class StaticsProvider : public StaticDataProvider {
  const engine::Type* GetDataType() const override { return &engine::TypeOf<Statics>(); }
};

// Overrides both answers of DataProvider, which would otherwise describe this component instead of
// the shared configuration.
class GlobalConfigDataProvider : public engine::Component, public DataProvider {
  const engine::Type* GetDataType() const override { return &engine::TypeOf<GlobalConfig>(); }
  engine::Value GetData() override { return GlobalConfig::Instance(); }
};

}  // namespace

void RegisterProviders(engine::Registry& types) {
  using engine::Component;
  types.Class<StaticsProvider<Constants>, Component>("ConstantDataProvider");
  types.Class<StaticsProvider<Pellum::Settings>, Component>("SettingDataProvider");
  types.Class<ScriptDataProvider, Component>("ScriptDataProvider").Field("type", &ScriptDataProvider::type);
  types.Class<GlobalConfigDataProvider, Component>("GlobalConfigDataProvider");
  types.Class<ObjectDataProvider, Component>("ObjectDataProvider")
      .Field("data", &ObjectDataProvider::data)
      .Property("Data", &ObjectDataProvider::Data, &ObjectDataProvider::SetData);
  types.Class<ProductDataProvider, Component>("ProductDataProvider")
      .Field("productId", &ProductDataProvider::productId)
      .Property("ProductId", &ProductDataProvider::ProductId, &ProductDataProvider::SetProductId);

  using Primitive = PrimitiveDataProvider;
  // Writing one of these fields raises nothing by itself; TriggerChanged has to be called for
  // bindings to refresh.
  types.Class<Primitive, Component>("PrimitiveDataProvider")
      .Field("anInt", &Primitive::anInt)
      .Field("aFloat", &Primitive::aFloat)
      .Field("aDouble", &Primitive::aDouble)
      .Field("aBool", &Primitive::aBool)
      .Field("vector2", &Primitive::vector2)
      .Field("vector3", &Primitive::vector3)
      .Field("vector4", &Primitive::vector4)
      .Field("securedInt", &Primitive::securedInt)
      .Field("securedLong", &Primitive::securedLong)
      .Field("securedDouble", &Primitive::securedDouble)
      .Field("aString", &Primitive::aString)
      .Field("aChar", &Primitive::aChar)
      .Method("TriggerChanged", &Primitive::TriggerChanged);
}

// The name is looked up on each call, so a changed `type` takes effect at the next one.
const engine::Type* ScriptDataProvider::GetDataType() const {
  return engine::Registry::Instance().Find(type);
}

void ObjectDataProvider::SetData(engine::Object* value) {
  data = value;
  RaiseChanged();
}

const engine::Type* ProductDataProvider::GetDataType() const { return &engine::TypeOf<Inventory::Product>(); }

engine::Value ProductDataProvider::GetData() { return Inventory::Instance().Find(productId); }

// Raises the change even when the id is the same as before.
void ProductDataProvider::SetProductId(std::string value) {
  productId = std::move(value);
  RaiseChanged();
}
