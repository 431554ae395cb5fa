#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

namespace Pellum {

/// The base of a view that shows one element of an array.
class ArrayElementDataProvider : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info"}; }

  int Index() const { return index; }
  void SetIndex(int value);

private:
  int index = 0;
};

}  // namespace Pellum
