#pragma once

#include <vector>

#include "monetisation/packs/AbstractIAPPack.h"

/// Packs that are operated together. Every slot must be filled.
class IAPPackGroup : public engine::Asset {
public:
  using List = std::vector<AbstractIAPPack*>;

  /// Registers every kind of group.
  static void Register(engine::Registry& types);

  void Wakeup();
  /// Those to operate, which are chosen once after waking.
  const List& Packs();
  virtual List AllPacks() const { return {}; }

private:
  virtual List ChoosePacks() const { return AllPacks(); }
  void OnLoaded() override;

  List packs;
};

/// The packs that are offered in every city.
class CommonIAPPackGroup final : public IAPPackGroup {
public:
  List AllPacks() const override { return {specialOffer, levelUp, skinPack, christmas}; }

  AbstractIAPPack* skinPack = nullptr;
  AbstractIAPPack* specialOffer = nullptr;
  AbstractIAPPack* levelUp = nullptr;
  AbstractIAPPack* christmas = nullptr;
};

/// One city's own packs.
class CityIAPPackGroup final : public IAPPackGroup {
public:
  List AllPacks() const override {
    return {starterPack, doubleStarterPack, moneyPack, powerPack, ultimatePack};
  }

  AbstractIAPPack* starterPack = nullptr;
  AbstractIAPPack* doubleStarterPack = nullptr;
  AbstractIAPPack* powerPack = nullptr;
  AbstractIAPPack* moneyPack = nullptr;
  AbstractIAPPack* ultimatePack = nullptr;

private:
  List ChoosePacks() const override;
};
