#pragma once

#include <vector>

#include "core/wiring/Selectors.h"
#include "monetisation/packs/IAPPackGroup.h"

/// Runs the offer packs of the city being played, and tells the screens which to show.
class IAPPackManager final : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  static IAPPackManager& Instance();

  /// Once a process.
  void Wakeup();
  /// At every boot of a city's scene.
  void Operate();
  /// When the city is left, but not for a prestige.
  void ShutDown();
  void UpdateTopPack();

  void ShowSkinPackPopup() const { OnShowPack.Raise(*SkinPack()); }
  void ShowSpecialOfferPopup() const { OnShowPack.Raise(*SpecialOffer()); }
  void ShowChristmasPackPopup() const { OnShowPack.Raise(*Christmas()); }

  /// The common packs, then the city's.
  const std::vector<AbstractIAPPack*>& Packs() const { return packs; }
  bool Operates(const AbstractIAPPack* pack) const;
  /// The running sale that ends soonest, or none.
  AbstractIAPPack* PackOnTop() const { return packOnTop; }
  /// The first pack that is in its last chance, or none.
  AbstractIAPPack* PackLastChance() const;
  bool ShouldShowSkinPack() const;
  bool ShouldShowChristmasPack() const;

  CityIAPPackGroup& CityIapPackGroup() const;
  AbstractIAPPack* StarterPack() const { return CityIapPackGroup().starterPack; }
  AbstractIAPPack* DoubleStarterPack() const { return CityIapPackGroup().doubleStarterPack; }
  AbstractIAPPack* PowerPack() const { return CityIapPackGroup().powerPack; }
  AbstractIAPPack* MoneyPack() const { return CityIapPackGroup().moneyPack; }
  AbstractIAPPack* UltimatePack() const { return CityIapPackGroup().ultimatePack; }
  AbstractIAPPack* SkinPack() const { return commonIapPackGroup->skinPack; }
  AbstractIAPPack* SpecialOffer() const { return commonIapPackGroup->specialOffer; }
  AbstractIAPPack* LevelUp() const { return commonIapPackGroup->levelUp; }
  AbstractIAPPack* Christmas() const { return commonIapPackGroup->christmas; }

  engine::Event<> OnChanged;  ///< A sale started, ended or reached its last chance.
  engine::Event<> OnTopPackChanged;
  engine::Event<AbstractIAPPack&> OnShowPack;  ///< Asks for a pack's popup.

private:
  void OnPackActivated(AbstractIAPPack& pack, bool show);
  void OnPackDeactivated(AbstractIAPPack& pack);
  void OnLastChance(AbstractIAPPack& pack);
  void Announce();

  engine::Handle<CommonIAPPackGroup> commonIapPackGroup;
  std::vector<CityIAPPackGroup*> cityIapPackGroups;  ///< In the order of the cities.

  std::vector<AbstractIAPPack*> packs;
  AbstractIAPPack* packOnTop = nullptr;
};

/// A pack of the current city. In data: `StarterPack`, `SkinPack` ...
using IAPPackSelector = Pellum::PropertySelector<IAPPackManager, AbstractIAPPack>;
