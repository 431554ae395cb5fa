/*
 * Keeps the prestige result taken at opening, while the other getters ask the city's storage or
 * the settings at each call.
 */
#pragma once

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"
#include "core/time/DateTime.h"
#include "economy/cities/CityData.h"

namespace engine {
class Image;
}

/// Offers the cells that the city has earned: for starting it over, or for diamonds.
class PrestigePopup : public Popup, public DataProvider {
public:
  static constexpr int PrestigePlusPlusDiamondCost = 75;

  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"default", "progress", "upgrade"}; }

  /// Reloads the scene.
  void Prestige();
  // Closes the popup if the city accepts, with no reload.
  void PrestigePlusPlus();

  SecuredDouble PrestigeCells() const { return result.Cells; }
  int PrestigeCount() const;
  DateTime LastPrestige() const;
  bool EnablePrestigePlusPlus() const;
  bool DisablePrestigePlusPlus() const { return !EnablePrestigePlusPlus(); }
  // False as long as the city's last prestige was a plus one.
  bool PrestigePlusAvialable() const;

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;

  engine::Handle<engine::Image> preview;

  // Filled in OnBeginShow and not refreshed while the popup is up, so the cells on display stay
  // those of the moment it opened.
  CityData::PrestigeResult result;
};
