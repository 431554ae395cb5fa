#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

/// Opens the wheel, and shows whether there are spins left.
class SpinPopupButton final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"default", "progress", "upgrade"}; }
  void TriggerChanged() { RaiseChanged("default"); }

  void OnClicked();
  bool Notify() const;

private:
  void OnCreate() override;
};
