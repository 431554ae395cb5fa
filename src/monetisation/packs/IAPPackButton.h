#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/wiring/Singleton.h"

class AbstractIAPPack;

/// The button of the sale that ends soonest. It also opens every popup that the packs ask for, even while it
/// is hidden, so it must start out active.
class IAPPackButton final : public Singleton<IAPPackButton>, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress"}; }

  AbstractIAPPack* PackOnTop() const { return packOnTop; }
  void OnClicked() { ShowIAPPackPopup(packOnTop); }
  /// Does nothing without a pack.
  void ShowIAPPackPopup(AbstractIAPPack* pack, const std::string& placement = "button");

private:
  void OnCreate() override;
  void OnPackOnTopChanged();
  void TriggerChanged() { RaiseChanged(); }
  void TriggerTimerChanged() { RaiseChanged("progress"); }

  AbstractIAPPack* packOnTop = nullptr;
};
