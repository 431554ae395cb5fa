/*
 * Publishes the economy's numbers by name, so that data can read them without an instance.
 * ConstantDataProvider offers this type to bindings, with an empty value as its object, which is
 * why the members are registered as static fields. The save file keys are left out and remain
 * visible to code alone.
 */
#include "core/config/Constants.h"

#include "engine/reflection/Registry.h"

// The strings are what data refers to, so renaming a constant in C++ is harmless as long as its
// string stays.
void Constants::Register(engine::Registry& types) {
  // A new number in the header cannot be reached from data until it is added here too. The
  // addresses are those of constexpr members, so data can read these values but must not write
  // them.
  types.Class<Constants>("Constants")
      .StaticField("MinTimeTravelBonusGold", &MinTimeTravelBonusGold)
      .StaticField("Prestige_City1_A", &Prestige_City1_A)
      .StaticField("Prestige_City1_B", &Prestige_City1_B)
      .StaticField("Prestige_City1_Power", &Prestige_City1_Power)
      .StaticField("Prestige_City2_A", &Prestige_City2_A)
      .StaticField("Prestige_City2_B", &Prestige_City2_B)
      .StaticField("Prestige_City2_Power", &Prestige_City2_Power)
      .StaticField("PrestigeCellGoldBoost", &PrestigeCellGoldBoost)
      .StaticField("PrestigePlusPlusDiamondCost", &PrestigePlusPlusDiamondCost)
      .StaticField("OfflineVideoBonus", &OfflineVideoBonus)
      .StaticField("OfflineFactor", &OfflineFactor)
      .StaticField("OfflineMaxDuration", &OfflineMaxDuration)
      .StaticField("OfflineMinDuration", &OfflineMinDuration)
      .StaticField("VideoCountDownTime", &VideoCountDownTime)
      .StaticField("BulbKingSpeed", &BulbKingSpeed)
      .StaticField("GemSkipVideo", &GemSkipVideo)
      .StaticField("SpinGemCost", &SpinGemCost)
      .StaticField("VideoOfferAvailableFromBuilding", &VideoOfferAvailableFromBuilding)
      .StaticField("VideoOfferPerDay", &VideoOfferPerDay)
      .StaticField("VideoRewardedPerDay", &VideoRewardedPerDay)
      .StaticField("VideoOfferCooldown", &VideoOfferCooldown)
      .StaticField("VideoOfferPeriod", &VideoOfferPeriod)
      .StaticField("VideoQuickUnlockAvailableFromBuilding", &VideoQuickUnlockAvailableFromBuilding)
      .StaticField("VideoQuickUnlockAvailableUntilDays", &VideoQuickUnlockAvailableUntilDays)
      .StaticField("VideoQuickUnlockPerDay", &VideoQuickUnlockPerDay)
      .StaticField("VideoQuickUnlockCooldown", &VideoQuickUnlockCooldown);
}
