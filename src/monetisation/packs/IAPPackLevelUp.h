#pragma once

#include <vector>

#include "monetisation/packs/AbstractIAPPack.h"

class BlockData;

namespace IAPPack {

/// An offer that comes back with newly unlocked blocks, sized to what the player has taken before.
class IAPPackLevelUp final : public AbstractIAPPack {
public:
  /// The least time between the starts of two offers.
  static constexpr double WaitTime = 21600;

  static void Register(engine::Registry& types);

  void Operate() override;

  /// Empty before the first offer.
  std::string CurrentId() const;
  std::string CurrentRegularId() const;

  std::string ProductId() const override { return CurrentId(); }
  std::string ProductIdRegular() const override { return CurrentRegularId(); }
  const Inventory::Product* Product() const override { return SaleProduct(); }
  std::string PrefsKey() const override { return "levelup_tier_1"; }
  /// Also before the first offer, so that one may start.
  bool SaleExpired() const override;
  bool HasBought() const override { return false; }
  bool ShouldExpiredWhenClosePopup() const override { return false; }
  bool ShoulShowInShop() const override { return EndTime() > 0 && !SaleExpired(); }

private:
  void AddUnlockListener() override;
  void RemoveUnlockListener() override;
  void OnPurchasedSuccess() override;

  void OnBlockUnlocked(const BlockData& block);
  bool Rested() const;
  void ResetOffer();
  void OnOfferStart();
};

}  // namespace IAPPack
