#include "monetisation/store/PurchaseHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/logging/Logger.h"
#include "core/storage/SavePoint.h"
#include "core/wiring/Shorthand.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

// Apart from the counts, which the store keeps under "iap-" and the product's id.
constexpr const char* UngrantedKey = "_ungranted_products_";

std::vector<std::string> Ungranted() {
  return shorthand::Words(platform::Current().preferences->GetString(UngrantedKey), ",");
}

void WriteUngranted(const std::vector<std::string>& ids) {
  std::string written;
  for (const std::string& id : ids) written += (written.empty() ? "" : ",") + id;
  platform::Preferences& preferences = *platform::Current().preferences;
  written.empty() ? preferences.Delete(UngrantedKey) : preferences.SetString(UngrantedKey, written);
}

}  // namespace

void PurchaseHandler::OnPurchased(const Inventory::Product& product) {
  Logger::Log<PurchaseHandler>("OnPurchased({0})", product.id);
  std::vector<std::string> ids = Ungranted();
  ids.push_back(product.id);
  WriteUngranted(ids);
  PurchasesQueue.Queue(&product);
}

void PurchaseHandler::SetHandler(Handler handler) {
  if (!handler) return PurchasesQueue.SetHandler({});
  PurchasesQueue.SetHandler([grant = std::move(handler)](const Inventory::Product* product) {
    // Struck off before the grant, so that one that fails is not tried again at every launch. That is in
    // memory only: the disk learns of it at the save point after the grant, with all that the grant changed,
    // so a game that dies during the grant grants it again at the next launch. A paid product granted twice
    // is better than one never granted.
    std::vector<std::string> ids = Ungranted();
    if (const auto found = std::ranges::find(ids, product->id); found != ids.end()) ids.erase(found);
    WriteUngranted(ids);
    grant(*product);
    SavePoint::Reached();
  });
}

void PurchaseHandler::HoldUngranted() {
  for (const std::string& id : Ungranted()) {
    if (const Inventory::Product* product = Inventory::Instance().Find(id)) PurchasesQueue.Queue(product);
  }
}
