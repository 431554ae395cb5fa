/*
 * Declares a bound label whose text is worked out afresh on each read. Nothing is cached, so after
 * a change in the count it is enough to call OnBulbChange.
 */
#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

class IParameter;

/// Shows how many bulbs are walking, and how many may.
class CapacityUI : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress", "upgrade"}; }

  /// "3/7"
  std::string BulbString() const;
  void OnBulbChange() { RaiseChanged("info"); }

private:
  void OnCreate() override;

  engine::Handle<IParameter> bulbCapacityFinal;
};
