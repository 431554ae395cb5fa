#include "monetisation/store/PurchaseHandler.h"

#include "core/logging/Logger.h"

void PurchaseHandler::OnPurchased(const Inventory::Product& product) {
  Logger::Log<PurchaseHandler>("OnPurchased({0})", product.id);
  PurchasesQueue.Queue(&product);
}
