/*
 * Runs purchases through Store against a small catalogue and checks what is granted, announced,
 * counted and kept across launches. The fixture records store events and grants in one list, which
 * Take empties after each purchase, so a test sees their order too. Tests that need a failing or
 * absent grant replace the queue's handler.
 */
#include "monetisation/store/Store.h"

#include <gmock/gmock.h>

#include "core/events/EventDispatcher.h"
#include "economy/formulas/Parameter.h"
#include "engine/assets/Assets.h"
#include "monetisation/store/PurchaseHandler.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class StoreTest : public EngineTest, public engine::Object {
protected:
  StoreTest() {
    engine::Assets::AddText("design/Inventory", R"(
      class: Inventory
      products:
        - {id: gem_pack_1, price: 1.99, bonuses: [[Gem, 2.5], [Gem, 100]]}
        - {id: skins_pack, price: 4.99, productType: NonConsumable, bonuses: [[ExtendRVDuration, 3.5], [OfflineDuration, 9000]]}
        - {id: club, price: 4.99, productType: Subscription, subscriptionPeriod: {period: 3, periodUnit: month}}
        - {id: ungranted, price: 0.99}
    )");
    using enum Pellum::EventType;
    for (const auto event : {PurchaseStart, PurchaseSuccess, PurchaseFinish}) {
      EventDispatcher::Instance().AddListener(event, this,
                                              [this, event] { heard.push_back(engine::EnumName(event)); });
    }
    PurchaseHandler::PurchasesQueue.SetHandler(
        [this](const Inventory::Product*) { heard.push_back("grant"); });
  }

  std::vector<std::string> Take(const std::string& id) {
    Store::Initialize();
    Store::Instance().Purchase(id);
    return std::exchange(heard, {});
  }

  /// What the game does with its purchases when it starts again after a death.
  void Relaunch() {
    // Assigning an empty queue also drops its handler, so the caller must set one again. The
    // preferences are reloaded before HoldUngranted, so that what is held comes from saved data,
    // not from memory.
    PurchaseHandler::PurchasesQueue = {};
    platform.LoadPreferences();
    PurchaseHandler::HoldUngranted();
  }

  std::vector<std::string> heard;
};

TEST_F(StoreTest, ANonConsumableIsGrantedOnceAndEndsTheAds) {
  EXPECT_THAT(Take("nothing"), ElementsAre());
  EXPECT_THAT(Take("skins_pack"), ElementsAre("PurchaseStart", "grant", "PurchaseSuccess", "PurchaseFinish"));
  // Already owned: the purchase starts and finishes with no grant or success, and the log still
  // holds one af_purchase.
  EXPECT_THAT(Take("skins_pack"), ElementsAre("PurchaseStart", "PurchaseFinish"));
  EXPECT_TRUE(Store::ShouldNotShowAds() && Store::HasBoughtSkinPack());
  EXPECT_EQ(Store::PayerTier(), 2);
  EXPECT_EQ(Logged("SendEvent(af_purchase"), 1);
}

TEST_F(StoreTest, AConsumableIsCountedAcrossLaunches) {
  platform.preferences->SetString("iap-gem_pack_1", "1");
  // Not a number, so it must not count as owning the pack, which would end the ads.
  platform.preferences->SetString("iap-skins_pack", "many");
  Take("gem_pack_1");
  EXPECT_EQ(Store::GetLevelUpIds().regularId, "levelup_tier_2_regular");
  Take("gem_pack_1");
  EXPECT_EQ(Store::PayerTier(), 2);
  EXPECT_FALSE(Store::ShouldNotShowAds());
  // Drops unsaved values, so the 3 (the planted 1 plus two purchases) must have been written
  // already.
  platform.LoadPreferences();
  EXPECT_EQ(platform.preferences->GetString("iap-gem_pack_1"), "3");
}

TEST_F(StoreTest, AGrantThatFailsIsNotASuccess) {
  PurchaseHandler::PurchasesQueue.SetHandler(
      [](const Inventory::Product*) { throw std::runtime_error("no city"); });
  // The exception must stay inside Purchase: the finish is still announced, but nothing is
  // recorded as bought.
  EXPECT_THAT(Take("skins_pack"), ElementsAre("PurchaseStart", "PurchaseFinish"));
  EXPECT_FALSE(Store::HasBoughtSomething());
  EXPECT_EQ(Logged("af_purchase"), 0);
}

TEST_F(StoreTest, AProductTakenWhileNoCityIsShownIsGrantedOnceAfterADeath) {
  // The second is named like the note of those held.
  for (const std::string id : {"skins_pack", "ungranted"}) {
    // With no handler the purchase still succeeds, but the grant has to wait for a later launch.
    PurchaseHandler::SetHandler({});
    EXPECT_THAT(Take(id), ElementsAre("PurchaseStart", "PurchaseSuccess", "PurchaseFinish"));
    // The first launch delivers the held product; the second would deliver it again if the note of
    // it outlived the grant.
    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      PurchaseHandler::SetHandler([this](const Inventory::Product& product) { heard.push_back(product.id); });
    }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(id));
  }
}

TEST_F(StoreTest, AProductReadsItsFirstBonusOfAKindRoundedToEven) {
  const Inventory& catalogue = Inventory::Instance();
  // The first Gem bonus is 2.5, and the half goes to the even 2. Below, 3.5 becomes 4, and 9000
  // seconds are 2.5 hours, so 2.
  EXPECT_EQ(catalogue.Find("gem_pack_1")->GemBonus(), 2);
  EXPECT_EQ(catalogue.Find("gem_pack_1")->RvDurationBonus(), nullptr);
  EXPECT_EQ(catalogue.Find("club")->LocalizedPriceString(), "$4.99/3 month");

  const Inventory::Product& pack = *catalogue.Find("skins_pack");
  EXPECT_EQ(pack.RvExtended(), 4);
  EXPECT_EQ(pack.OfflineDurationHours(), 2);
  const Parameter* node = pack.RvDurationBonus();
  // 3.5 × 60 = 210. The second call must return the same node rather than a new one.
  EXPECT_EQ(node->Value(), 210);
  EXPECT_EQ(pack.RvDurationBonus(), node);
}

}  // namespace
