// The members of the profile that reach into other features.

#include <algorithm>

#include "analytics/hub/Analytics.h"
#include "core/profile/Settings.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "economy/seasons/EventManager.h"
#include "economy/skins/SkinManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Pellum {

// The preferences are flushed last, so whatever the two saves before put into them is written too.
// If either save throws, that flush is skipped.
void Settings::SaveCommonData() {
  SkinManager::Instance().Save();
  DataStorage().Save();
  platform::Current().preferences->Save();
}

void Settings::SpendDiamond(SecuredDouble amount) {
  // Rounded before the test, so an amount that rounds to 0 does nothing, and the balance and the
  // total move by the same figure.
  const SecuredDouble spent = amount.Round();
  if (!(spent > 0)) return;
  SetDiamond(Diamond() - spent);
  SetTotalSpentDiamond(TotalSpentDiamond() + spent);
  // Reports the running total, so it has to follow the update above.
  Analytics::OnDiamondSpent(TotalSpentDiamond());
}

bool Settings::GetUnlockedBlock(const BlockData& block) {
  return GetUnlockedBlock(block.Index(), block.City().Index());
}

void Settings::SetUnlockedBlock(const BlockData& block, bool unlocked) {
  SetUnlockedBlock(block.Index(), block.City().Index(), unlocked);
}

bool Settings::IsHalloween() {
  const auto* halloween = Events::EventManager::Instance().Halloween();
  // A missing Halloween event counts as not active.
  return halloween && halloween->Activated();
}

bool Settings::ShowCandies() {
  if (IsHalloween() || SkinManager::Instance().CanAffordCandySkin()) return true;
  // Looks at the current city's buildings only; a balance equal to the cost is enough.
  return std::ranges::any_of(Cities::Current().Buildings(), [](const BuildingData* building) {
    return building->UnlockByCandies() && !building->Unlocked() && Candies() >= building->CandiesCost();
  });
}

}  // namespace Pellum
