/*
 * Charges a fixed price in diamonds and reports on it. Pay does not check the balance itself, so
 * callers ask Affordable first.
 */
#include "ui/offers/DiamondSkip.h"

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/splittests/Splittests.h"
#include "core/profile/Settings.h"

bool DiamondSkip::Affordable() { return Pellum::Settings::Diamond() >= Cost; }

void DiamondSkip::Pay(const std::string& placement) {
  // Read before spending: with 12 diamonds the report carries 12, not 7.
  const SecuredDouble balance = Pellum::Settings::Diamond();
  Pellum::Settings::SpendDiamond(Cost);
  Analytics::OnSpentHard(placement, Cost, balance);
}

void DiamondSkip::Report(const std::string& status) {
  SplittestController::Instance().ChangeStatus<SkipAdsByDiamondTest>(status);
}
