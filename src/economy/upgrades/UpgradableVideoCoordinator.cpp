/*
 * Follows offer events to keep currentOffer up to date; the latest offer wins, even after a logged
 * clash.
 */
#include "economy/upgrades/UpgradableVideoCoordinator.h"

#include "core/logging/Logger.h"
#include "economy/upgrades/Upgradable.h"

void UpgradableVideoCoordinator::OnOfferChanged(Upgradable& upgradable, std::string_view) {
  if (!upgradable.OfferingVideo()) {
    // The end of another upgrader's offer must not clear the current one.
    if (currentOffer == &upgradable) currentOffer = nullptr;
    return;
  }
  if (currentOffer && currentOffer != &upgradable) {
    Logger::Error<UpgradableVideoCoordinator>("[{0}] Offer {1} while offering {2}", name, upgradable.name,
                                              currentOffer->name);
  }
  currentOffer = &upgradable;
}
