#pragma once

#include <string>
#include <string_view>

#include "core/events/EventType.h"
#include "engine/assets/Asset.h"
#include "engine/reflection/Value.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"
#include "monetisation/store/Inventory.h"

class CityData;

/// A product on sale for a limited time, then perhaps for one last showing, and afterwards at its regular
/// price. Subclasses decide what starts the sale. Times are device seconds since 1970.
class AbstractIAPPack : public engine::Asset {
public:
  /// The values of `LastChanceCount`.
  static constexpr int NoLastChance = 0;
  static constexpr int LastChancePending = 1;
  static constexpr int LastChanceUsed = 2;

  static void Register(engine::Registry& types);

  ~AbstractIAPPack() override { timer.Stop(); }

  void Wakeup();
  /// Resumes the sale or waits for its start, until `ShutDown`.
  virtual void Operate();
  /// The timer runs on: a sale also ends while its city is not being played.
  void ShutDown();
  void Buy() const;
  void ExpireSale();

  CityData* City() const { return city; }
  void SetCity(CityData* value) { city = value; }
  const std::string& AnalyticId() const { return analyticId; }
  /// In the colours of its city, and without them.
  std::string Name() const;
  std::string PureName() const;
  /// Seconds between the start of the sale and its popup.
  float Delay() const { return delay; }

  // Products. Each is none when the catalogue lacks it.

  virtual std::string ProductId() const { return productId; }
  virtual std::string ProductIdRegular() const { return productIdRegular; }
  const Inventory::Product* SaleProduct() const;
  const Inventory::Product* RegularProduct() const;
  /// The one on offer now.
  virtual const Inventory::Product* Product() const;
  std::string SkuGroup() const { return Product() ? Product()->skuGroup : ""; }
  virtual bool CompareID(std::string_view id) const;
  virtual bool HasBought() const;

  // Kept in the preferences

  virtual std::string PrefsKey() const { return ProductId(); }
  /// Below 0 until the sale has started.
  virtual double EndTime() const;
  virtual void SetEndTime(double seconds);
  int LastChanceCount() const;
  void SetLastChanceCount(int count);
  virtual bool SaleExpired() const;
  virtual void SetSaleExpired(bool expired);

  /// The sale or its last chance is running.
  bool Activated() const { return activated; }
  /// The sale started since the pack was last operated.
  bool JustUnlocked() const { return justUnlocked; }
  void SetJustUnlocked(bool value) { justUnlocked = value; }
  virtual bool CanActivate() const { return EndTime() > 0; }
  virtual bool ShoulShowInShop() const { return EndTime() > 0 && !HasBought(); }
  virtual bool ShouldExpiredWhenClosePopup() const { return !HasBought() && UsedLastChance(); }
  bool UsedLastChance() const { return LastChanceCount() > NoLastChance; }

  virtual double SaleDuration() const { return saleDuration; }
  double RemainTime() const;
  std::string RemainTimeString() const;
  bool HasTime() const { return RemainTime() > 0; }
  bool ShowTime() const { return !SaleExpired() && !UsedLastChance() && HasTime(); }

  engine::Event<AbstractIAPPack&, bool> OnActivated;  ///< True when it asks for its popup.
  engine::Event<AbstractIAPPack&> OnDeactivated;
  engine::Event<AbstractIAPPack&> OnLastChance;
  engine::Event<AbstractIAPPack&> OnTimerChanged;

protected:
  virtual void AddUnlockListener() = 0;
  virtual void RemoveUnlockListener() = 0;
  /// One of its own products was taken.
  virtual void OnPurchasedSuccess();

  void ListenForPurchases();
  /// Resumes quietly.
  void TryActivate();
  /// Starts afresh, with the popup.
  void TryUnlock(bool removeListener);
  void PurchasedSuccessExpired() { ExpireSale(); }

  std::string productId;
  bool activated = false;

private:
  /// True when a sale with time left has started or resumed.
  bool DoActivate();
  void EnterLastChance();
  engine::Routine CountDown();
  void OnAnyPurchase(Pellum::EventType event, const engine::Value& id);

  std::string analyticId;
  std::string productIdRegular;
  std::string nameKey;
  float saleDuration = 43200;
  bool lastChance = true;
  float delay = 0;

  CityData* city = nullptr;
  bool justUnlocked = false;
  engine::RoutineHandle timer;
};
