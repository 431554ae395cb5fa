#pragma once

#include "core/events/EventQueue.h"
#include "monetisation/store/Inventory.h"

/// Hands taken products to the city scene, or holds them until there is one.
class PurchaseHandler {
public:
  static inline EventQueue<const Inventory::Product*> PurchasesQueue;

  static void OnPurchased(const Inventory::Product& product);
};
