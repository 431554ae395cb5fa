#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "monetisation/packs/IAPPackManager.h"

class IAPPackDoubleStarterPack;

/// The view of one pack, in the pack popup or in the shop.
class IAPPackUI : public engine::Component, public DataProvider {
public:
  static constexpr engine::Color DefaultCloseColor{0.55f, 0.27f, 0.15f, 1};

  static void Register(engine::Registry& types);

  Filters BindingFilters() const override { return {"info", "progress"}; }

  void Show();
  void Hide() { Owner().SetActive(false); }
  void Buy() const { Pack()->Buy(); }
  void ShowPopup() const;

  AbstractIAPPack* Pack() const { return packSelector.Value(); }
  engine::Color CloseColor() const { return closeColor; }
  /// The seconds that the fairy's time travel would last with this pack.
  double NextTimeTravelDuration() const;
  double NextTimeTravelDurationMinutes() const { return NextTimeTravelDuration() / 60; }
  /// For a layout that closes the gap where the income multiplier would stand.
  engine::Vec2 ContentAnchorPosition() const;
  std::string SkinPackStyledName() const;
  bool SpecialOfferShowTimer() const { return Pack()->Activated() && !Pack()->SaleExpired(); }

private:
  void OnEnable() override;
  void OnDisable() override;
  void TriggerChanged() { RaiseChanged(); }
  void TriggerTimerChanged() { RaiseChanged("progress"); }
  void TrackShowing() const;

  IAPPackSelector packSelector;
  engine::Color closeColor = DefaultCloseColor;
  AbstractIAPPack* watched = nullptr;  ///< The selector may name another city's by the time it is disabled.
};

/// The view of the double starter pack, which pages between the products that are still to be had.
class DoubleStarterPackUI final : public IAPPackUI {
public:
  static void Register(engine::Registry& types);

  void Switch();

  /// None when the selected pack is of another kind.
  IAPPackDoubleStarterPack* DoublePack() const;
  bool Test1() const;
  bool Test1Showing0() const { return OnPage(0) && Offers(0); }
  bool Test1Showing1() const { return OnPage(1) && Offers(1); }
  bool Test1ShowNext() const { return OnPage(0) && Offers(1); }
  bool Test1ShowPrev() const { return OnPage(1) && Offers(0); }

private:
  bool OnPage(int index) const;
  bool Offers(int index) const;
};
