#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredInt.h"
#include "core/numbers/SecuredLong.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Registers the general-purpose providers, which only data has a use for.
void RegisterProviders(engine::Registry& types);

/// Offers the static members of a type.
class StaticDataProvider : public engine::Component, public DataProvider {
public:
  engine::Value GetData() override { return {}; }
};

/// Offers the static members of the type that it names.
class ScriptDataProvider : public StaticDataProvider {
public:
  const engine::Type* GetDataType() const override;

  std::string type;
};

/// Offers any object or asset.
class ObjectDataProvider : public engine::Component, public DataProvider {
public:
  const engine::Type* GetDataType() const override { return data ? &data->GetType() : nullptr; }
  engine::Value GetData() override { return data; }

  engine::Object* Data() const { return data; }
  void SetData(engine::Object* value);

  engine::Handle<engine::Object> data;
};

/// Offers a product of the catalogue.
class ProductDataProvider : public engine::Component, public DataProvider {
public:
  const engine::Type* GetDataType() const override;
  engine::Value GetData() override;

  const std::string& ProductId() const { return productId; }
  void SetProductId(std::string value);

  std::string productId;
};

/// One value of each simple kind, for trying bindings out.
class PrimitiveDataProvider : public engine::Component, public DataProvider {
public:
  void TriggerChanged() { RaiseChanged(); }

  int anInt = 0;
  float aFloat = 0;
  double aDouble = 0;
  bool aBool = false;
  engine::Vec2 vector2{0};
  engine::Vec3 vector3{0};
  engine::Vec4 vector4{0};
  SecuredInt securedInt;
  SecuredLong securedLong;
  SecuredDouble securedDouble;
  std::string aString;
  char aChar = 0;
};
