#pragma once

#include <string>
#include <string_view>

#include "core/binding/IDataProvider.h"
#include "economy/offers/VideoPurpose.h"
#include "economy/upgrades/UpgraderSelector.h"
#include "engine/scene/Component.h"

/// Sells the levels of one bulb upgrader, for gold or now and then for a video.
class UpgradeButton : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  Filters BindingFilters() const override {
    return {"info", "progress", "upgrade", "offer_state", "offer_progress"};
  }

  virtual void OnClicked();
  virtual std::string Cost();
  virtual bool Enabled();
  virtual bool Disabled() { return !Enabled(); }

  /// None when the selector finds none.
  ::Upgradable* Upgradable();
  std::string LevelText();
  std::string LevelTextWithMax();
  bool NotMaxUpgraded() { return !Upgradable()->MaxUpgraded(); }
  bool UpgradeLocked() const { return upgradeLocked; }
  void SetUpgradeLocked(bool locked);

  void VideoUpgrade();
  /// Offers a free level, on a row that has a video and unless it is too soon for another.
  void OfferVideoIfAvailable();
  void OnGoldChanged() { TriggerChange(); }
  void TriggerChange() { RaiseChanged("info"); }
  void TriggerChangeAll() { RaiseChanged(); }
  void LogVideoOffer() { Upgradable()->LogInfo(); }
  void ResetVideoOffer() { Upgradable()->ResetVideoOffer(); }

  ::Upgradable::Listener onUpgraded;

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpgraded(::Upgradable& upgraded);
  void OnVideoOfferChanged(::Upgradable& offering, std::string_view what);

  UpgraderSelector upgraderSelector;
  VideoPurpose videoOfferType{};
  engine::Handle<::Upgradable> upgradable;
  bool offeringVideo = false;
  bool upgradeLocked = false;
};
