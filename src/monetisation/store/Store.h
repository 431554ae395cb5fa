#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Registry;
}

/// Remembers which products the player has taken. Nothing is ever charged: taking one grants it.
class Store {
public:
  using Id = std::string_view;
  using Counts = std::map<std::string, int, std::less<>>;

  struct LevelUpIds {
    int tier = 0;
    std::string saleId;
    std::string regularId;
  };

  /// Taking these leaves the ads on.
  static constexpr std::array<Id, 2> SmallIaps{"gem_pack_1", "levelup_tier_1"};

  static void Register(engine::Registry& types);
  /// Reads the counts, and holds again what was taken and not granted; only the first call does anything.
  static void Initialize();
  /// Throws before Initialize.
  static Store& Instance();

  /// Raises `PurchaseStart`, `PurchaseSuccess` if it was granted, and `PurchaseFinish`, each with the id.
  void Purchase(std::string productId);
  void RestorePurchases();
  static bool ShouldShowRestorePurchase() { return false; }

  /// How often each product was taken; only those that were.
  static const Counts& Purchases();
  static int GetBoughtCount(Id pid);
  static bool HasBought(Id pid) { return GetBoughtCount(pid) > 0; }
  static bool HasBoughtSomething() { return !Purchases().empty(); }
  static bool HasBoughtStarterPack();
  static bool HasBoughtSkinPack();
  static bool HasBoughtSpecialOffer();
  static bool ShouldNotShowAds();

  static int PaymentCount();
  static float PaymentSum();
  static int PayerTier();
  static LevelUpIds GetLevelUpIds();

  static bool IsStarterPack(Id pid);
  static bool IsLittleStarterPack(Id pid);
  static bool IsLevelUpPack(Id pid);
  static bool IsSkinPack(Id pid);
  static bool IsChristmasPack(Id pid);
  static bool IsSpecialOffer(Id pid);

private:
  /// True when the count was written.
  bool HandlePurchase(const std::string& pid, bool restore);
  static void SetBought(const std::string& pid, bool consumable);
  static std::string PrefKey(const std::string& pid) { return "iap-" + pid; }
};
