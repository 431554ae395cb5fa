#pragma once

#include "monetisation/packs/IAPPackLitHouse.h"

/// What the two kinds of starter pack share. In the first city they keep their state under the keys of the
/// version that had only one pack.
class AbstractStarterPack : public IAPPackLitHouse {
public:
  /// Registers both kinds.
  static void Register(engine::Registry& types);

  double SaleDuration() const override;
  bool ShoulShowInShop() const override;
  double EndTime() const override;
  void SetEndTime(double seconds) override;
  bool SaleExpired() const override;
  void SetSaleExpired(bool expired) override;

private:
  bool InCity1() const { return City() && City()->IsCity1(); }
};

/// A city's first offer. The city names the products.
class IAPPackStarterPack final : public AbstractStarterPack {
public:
  std::string ProductId() const override { return City() ? City()->StarterPackID() : ""; }
  std::string ProductIdRegular() const override { return City() ? City()->RegularStarterPackID() : ""; }
  bool CompareID(std::string_view id) const override { return City() && City()->IsStarterPack(id); }
  bool HasBought() const override { return City() && City()->HasStarterPack(); }
};

/// The starter pack and a little one, which share one sale.
class IAPPackDoubleStarterPack final : public AbstractStarterPack {
public:
  void Operate() override;

  /// 0 while it offers the starter product, 1 for the little one.
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  void UpdateIndex() { index = HasBought0() ? 1 : 0; }
  bool HasBought0() const { return Cities::Current().HasStarterPack(); }
  bool HasBought1() const;

  std::string ProductId() const override { return index == 1 ? productIdLittle : productId; }
  std::string ProductIdRegular() const override;
  std::string PrefsKey() const override { return productId; }
  bool CompareID(std::string_view id) const override;
  bool HasBought() const override;
  bool ShouldExpiredWhenClosePopup() const override;

  std::string productIdLittle;
  std::string productIdLittleRegular;

private:
  void OnPurchasedSuccess() override;

  int index = 0;
};
