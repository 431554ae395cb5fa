#pragma once

#include <functional>

#include "core/events/EventQueue.h"
#include "monetisation/store/Inventory.h"

/// Hands taken products to the city scene, or holds them until there is one. What it holds is also written
/// down, so that a game closed before a city could grant it grants it at the next launch.
class PurchaseHandler {
public:
  using Handler = std::function<void(const Inventory::Product&)>;

  static inline EventQueue<const Inventory::Product*> PurchasesQueue;

  static void OnPurchased(const Inventory::Product& product);
  /// Grants what is held, in order, and then each product as it is taken. An empty handler holds them again.
  static void SetHandler(Handler handler);
  /// Holds again what was written down and not granted when the game last closed.
  static void HoldUngranted();
};
