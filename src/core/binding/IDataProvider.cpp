/*
 * Turns filter names into bit flags and lets a component offer itself as the data.
 */
#include "core/binding/IDataProvider.h"

#include <algorithm>

int IDataProvider::GetFilters(const Filters& names) const {
  const Filters filters = BindingFilters();
  int flags = 0;
  for (const std::string_view name : names) {
    const auto found = std::find(filters.begin(), filters.end(), name);
    // The bit is the name's position: with filters {"gold", "cells"}, asking for "cells" gives 1
    // << 1 = 2.
    if (found != filters.end()) flags |= 1 << (found - filters.begin());
  }
  return flags;
}

const engine::Type* DataProvider::GetDataType() const {
  return &dynamic_cast<const engine::Object&>(*this).GetType();
}

// The cast goes sideways from provider to object, so it needs a class that inherits from both.
engine::Value DataProvider::GetData() { return dynamic_cast<engine::Object*>(this); }
