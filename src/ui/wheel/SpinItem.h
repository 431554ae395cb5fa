/*
 * Joins a slot's widget to its data: SpinPopup sets the data whenever it begins to show, then
 * calls TriggerChanged() so that the bindings read it.
 */
#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

class SpinItemData;

/// Shows one slot of the wheel.
class SpinItem final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"default", "progress", "upgrade"}; }
  void TriggerChanged() { RaiseChanged("default"); }

  SpinItemData* Data() const { return data; }
  void SetData(SpinItemData& value) { data = &value; }
  bool IsJackpot() const;

private:
  // Null until SetData().
  SpinItemData* data = nullptr;
};
