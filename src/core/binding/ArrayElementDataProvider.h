#pragma once

#include <span>
#include <string_view>

#include "core/binding/IDataProvider.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Component.h"

namespace Pellum {

/// The base of a view that shows one element of an array.
template <class Item>
class ArrayElementDataProvider : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types, std::string_view name) {
    using Self = ArrayElementDataProvider;
    types.Class<Self, engine::Component>(name)
        .Field("index", &Self::index)
        .Property("Index", &Self::Index, &Self::SetIndex)
        .Property("Count", &Self::Count)
        .Property("Element", &Self::Element);
  }

  Filters BindingFilters() const override { return {"info"}; }

  int Index() const { return index; }
  void SetIndex(int value) {
    index = value;
    RaiseFlags(~0);
  }
  int Count() const { return static_cast<int>(Array().size()); }
  /// None when the index is outside the array.
  const Item* Element() const { return index >= 0 && index < Count() ? &Array()[index] : nullptr; }

protected:
  virtual std::span<const Item> Array() const = 0;

private:
  int index = 0;
};

}  // namespace Pellum
