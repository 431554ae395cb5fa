/*
 * Follows timed pack sales through a booted game: unlocking a block starts one, the clock moves
 * on, and the popup, the pack on top, the product and the log are checked. Sale state lives in
 * saved settings, which some tests write before Boot to imitate an earlier session. The helpers
 * run the game after each action because popups open and close with a delay.
 */
#include <gmock/gmock.h>

#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "engine/assets/Assets.h"
#include "monetisation/packs/IAPPackManager.h"
#include "monetisation/packs/IAPPackPopup.h"
#include "monetisation/store/Store.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using Pellum::Settings;

constexpr double Hour = 3600;

class PacksTest : public GameTest {
protected:
  static IAPPackManager& Packs() { return IAPPackManager::Instance(); }

  // The run is long enough for a popup that the block triggers to open.
  void Unlock(const std::string& block) {
    engine::Assets::Load<BlockData>(block).Unlock();
    Run(5);
  }

  /// The pack whose popup is open.
  AbstractIAPPack* Shown() const {
    const auto* popup = world.Find<IAPPackPopup>();
    return popup ? popup->CurPack() : nullptr;
  }

  void ClosePopup() {
    The<IAPPackPopup>().Dismiss();
    Run(0.5);
  }

  // The clock jumps in one go, and the second of running lets the packs notice it.
  void Skip(double seconds) {
    platform.Time().Advance(seconds);
    Run(1);
  }
};

TEST_F(PacksTest, EveryPackOfBothCitiesHasItsOwnProductsAndNoneStartsWithTheTutorial) {
  Boot();
  // Travel runs after each pass, so the second one checks the other city.
  for (int visit = 0; visit < 2; ++visit, Travel()) {
    CityData& city = Cities::Current();
    for (const BuildingData* first : {city.Buildings()[0], city.Buildings()[1]}) Light(first->name);
    for (const AbstractIAPPack* pack : Packs().Packs()) {
      SCOPED_TRACE(pack->AnalyticId());
      EXPECT_FALSE(pack->Activated());
      // The level-up pack is skipped because its product depends on the offer made, from tier 1
      // upwards.
      if (pack == Packs().LevelUp()) continue;
      ASSERT_TRUE(pack->SaleProduct() && pack->RegularProduct());
      EXPECT_TRUE(pack->SaleProduct()->BonusesEqual(*pack->RegularProduct()));
      // Packs in the city's own group must have products tied to that city; shared ones must have
      // none.
      const bool own = std::ranges::count(Packs().CityIapPackGroup().AllPacks(), pack) > 0;
      EXPECT_EQ(pack->SaleProduct()->City(), own ? &city : nullptr);
      EXPECT_EQ(pack->RegularProduct()->City(), own ? &city : nullptr);
    }
  }
}

// One saved sale and what launch should make of it. secondsLeft is negative when the sale ended
// while the game was closed.
struct Saved {
  const char* what;
  double secondsLeft;
  int lastChance;
  // Afterwards
  bool shown;
  bool onTop;
  bool expired;
};

// googletest finds this by name and prints the case's label instead of its raw bytes.
void PrintTo(const Saved& saved, std::ostream* out) { *out << saved.what; }

class SavedSaleTest : public PacksTest, public testing::WithParamInterface<Saved> {};

TEST_P(SavedSaleTest, ResumesAtLaunch) {
  const Saved& saved = GetParam();
  // Written before Boot, since the packs read their saved state at launch.
  Settings::SetIAPPackEndTime("booster_pack_1", TimeUtils::CurrentSeconds() + saved.secondsLeft);
  Settings::SetIAPPackLastChance("booster_pack_1", saved.lastChance);
  Boot();
  AbstractIAPPack* pack = Packs().MoneyPack();
  EXPECT_EQ(Shown() == pack, saved.shown);
  EXPECT_EQ(Packs().PackOnTop() == pack, saved.onTop);
  EXPECT_EQ(pack->Product()->id, saved.expired ? "booster_pack_1_regular" : "booster_pack_1");
}

// A sale that ended unseen still gets its popup at the sale price. Only lastChance 2 goes straight
// to the regular product without one.
INSTANTIATE_TEST_SUITE_P(, SavedSaleTest,
                         testing::Values(Saved{"Running", Hour, 0, true, true, false},
                                         Saved{"EndedWhileAway", -Hour, 0, true, false, false},
                                         Saved{"LastChancePending", -Hour, 1, true, false, false},
                                         Saved{"KilledDuringLastChance", -Hour, 2, false, false, true}),
                         [](const auto& info) { return info.param.what; });

TEST_F(PacksTest, TheSaleThatEndsSoonestIsOnTopAndAnExpiredOneIsReportedAtFullPrice) {
  Boot();
  Unlock("City1/C");
  ClosePopup();
  Unlock("City1/B");
  ClosePopup();
  EXPECT_EQ(Packs().PackOnTop(), Packs().PowerPack());

  Skip(Packs().PowerPack()->RemainTime());
  // The ended sale shows its popup once more but no longer counts as on top. Closing that popup
  // gives up the discount, so the purchase below is at full price.
  EXPECT_EQ(Shown(), Packs().PowerPack());
  EXPECT_EQ(Packs().PackOnTop(), Packs().MoneyPack());
  ClosePopup();
  Packs().PowerPack()->Buy();
  Packs().MoneyPack()->Buy();
  EXPECT_EQ(Packs().PackOnTop(), nullptr);
  EXPECT_EQ(Logged("SKU=booster_pack_2, Status=first, Price=discount, Placement=button"), 1);
  EXPECT_EQ(Logged("SKU=booster_pack_2, Status=last chance"), 1);
  EXPECT_EQ(Logged("SKU=booster_pack_2, Status=purch, Price=full price"), 1);
  EXPECT_EQ(Logged("SKU=booster_pack_1, Status=purch, Price=discount"), 1);
}

TEST_F(PacksTest, ALevelUpOfferNeedsAFreshBlockWithoutAPackAndSixHoursOfRest) {
  Boot();
  const AbstractIAPPack& offer = *Packs().LevelUp();
  Unlock("City1/B");
  EXPECT_FALSE(offer.Activated()) << "the block has a pack of its own";
  Unlock("City1/Park");
  EXPECT_EQ(offer.Product()->id, "levelup_tier_1");
  // Each offered block is appended after a comma; the block refused above is not in the list.
  EXPECT_EQ(platform.preferences->GetString("LEVEL_UP_OFFERED_BLOCKS"), ",2");

  offer.Buy();
  Skip(5.9 * Hour);
  Unlock("City1/Hall");
  EXPECT_FALSE(offer.Activated()) << "too soon";

  // 5.9 + 0.2 = 6.1 hours, just past the rest period.
  Skip(0.2 * Hour);
  TheCity().Prestige();
  Reload();
  Unlock("City1/Park");
  EXPECT_FALSE(offer.Activated()) << "offered before";
  // Hall was refused earlier for being too soon, which did not use it up, so it can still bring an
  // offer.
  Unlock("City1/Hall");
  EXPECT_EQ(Packs().PackOnTop(), &offer);
  EXPECT_EQ(offer.Product()->id, "levelup_tier_2");

  Skip(offer.SaleDuration());
  EXPECT_FALSE(offer.Activated() || offer.ShoulShowInShop());
}

TEST_F(PacksTest, ThePlainStarterPackKeepsTheFirstCitysOldKeys) {
  Boot();
  // With the manager stopped, the test alone sets the pack's city and starts it, in that order.
  Packs().ShutDown();
  AbstractIAPPack& pack = *Packs().StarterPack();
  pack.SetCity(&Cities::Current());
  pack.Operate();
  for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6", "A7"}) Light(name);
  Run(4);
  ASSERT_TRUE(pack.ShoulShowInShop());
  EXPECT_NEAR(Settings::StarterPackEndTime(), TimeUtils::CurrentSeconds() + 12 * Hour, 5);
  pack.Buy();
  EXPECT_TRUE(Settings::StarterPackExpried());
  EXPECT_TRUE(pack.HasBought());
}

TEST_F(PacksTest, APopupThatWasDueIsDroppedWhenItsCityIsLeft) {
  Boot();
  // Not the Unlock helper, whose five seconds of running would let the popup open before the
  // journey.
  engine::Assets::Load<BlockData>("City1/B").Unlock();
  Travel();
  Run(6);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
