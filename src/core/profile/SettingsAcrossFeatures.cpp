// The members of the profile that reach into other features.

#include "analytics/hub/Analytics.h"
#include "core/profile/Settings.h"
#include "economy/cities/CityData.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Pellum {

void Settings::SaveCommonData() {
  DataStorage().Save();
  platform::Current().preferences->Save();
}

void Settings::SpendDiamond(SecuredDouble amount) {
  const SecuredDouble spent = amount.Round();
  if (!(spent > 0)) return;
  SetDiamond(Diamond() - spent);
  SetTotalSpentDiamond(TotalSpentDiamond() + spent);
  Analytics::OnDiamondSpent(TotalSpentDiamond());
}

bool Settings::GetUnlockedBlock(const BlockData& block) {
  return GetUnlockedBlock(block.Index(), block.City().Index());
}

void Settings::SetUnlockedBlock(const BlockData& block, bool unlocked) {
  SetUnlockedBlock(block.Index(), block.City().Index(), unlocked);
}

// Incomplete: skins and seasons are still to be connected in this file.
bool Settings::IsHalloween() { return false; }

bool Settings::ShowCandies() { return IsHalloween(); }

}  // namespace Pellum
