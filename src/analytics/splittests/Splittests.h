/*
 * Turns the active variant of each split test into answers for the game, such as a product id, a
 * duration or a yes or no. The constructors pass a name to Splittest, and the accessors work from
 * ActiveVariantIndex(). The accessors compare against fixed positions, so the names in an
 * overridden Variants() must keep their order. Some tests also override CheckPreCondition() to
 * limit who takes part.
 */
#pragma once

#include <map>

#include "analytics/splittests/Splittest.h"
#include "analytics/splittests/SplittestNames.h"

class StarterPackPriceTest : public Splittest {
public:
  // The name is a parameter so that StarterPackRewardTest can reuse this class under its own name.
  explicit StarterPackPriceTest(std::string name = SplittestNames::TestStarterPackPrice)
      : Splittest(std::move(name)) {}
  Names Variants() const override { return {"A", "B", "C"}; }
  virtual std::string ProductID() const;
  // ProductID() is virtual, so a derived test gets its own id here: starter_pack_huge becomes
  // starter_pack_huge_regular.
  std::string RegularProductID() const { return ProductID() + "_regular"; }

private:
  State CheckPreCondition() const override;
};

// Inherits the variants A, B and C and the precondition of the price test, and changes only the
// name and the products. At index 2 it offers starter_pack_huge, where the price test offers
// starter_pack_3.
class StarterPackRewardTest : public StarterPackPriceTest {
public:
  StarterPackRewardTest() : StarterPackPriceTest(SplittestNames::TestStarterPackReward) {}
  std::string ProductID() const override;
};

class StarterPackTimeTest : public Splittest {
public:
  StarterPackTimeTest() : Splittest(SplittestNames::TestStarterPackTimeLimit) {}
  /// Seconds.
  double TimeLimit() const;

private:
  State CheckPreCondition() const override;
};

class SkipAdsByDiamondTest : public Splittest {
public:
  SkipAdsByDiamondTest() : Splittest(SplittestNames::TestSkipAdsByDiamond) {}
  bool ShouldSkip() const { return ActiveVariantIndex() == 1; }
};

class StarterPackShowX3ValueTest : public Splittest {
public:
  StarterPackShowX3ValueTest() : Splittest(SplittestNames::TestStarterPackShowX3Value) {}
  bool ShouldShow() const { return ActiveVariantIndex() == 1; }

private:
  State CheckPreCondition() const override;
};

class InterstitialIntervalTest : public Splittest {
public:
  // What Interval() returns when the variant is neither of the first two, which includes
  // no_inters.
  static constexpr double Unlimited = 31536000;

  InterstitialIntervalTest() : Splittest(SplittestNames::TestInterstitialInterval) {}
  // Roll() returns these same spellings, and Interval() has choices for the first two positions
  // only. Change the three together.
  Names Variants() const override { return {"A", "B", "no_inters"}; }
  /// Seconds.
  double Interval() const;
  // A negative index passes as well, but Interval() then returns Unlimited.
  bool HasInterstitial() const { return ActiveVariantIndex() < 2; }
  /// How often each variant comes up in `count` rolls.
  std::map<std::string, int> TestRollAll(int count) const;

private:
  // Replaces the base's roll with a weighted one, in which no_inters outweighs A and B together.
  std::string Roll() const override;
};

class TrueNoAdsTest : public Splittest {
public:
  TrueNoAdsTest() : Splittest(SplittestNames::TestTrueNoAds) {}
  // Any index but 1, a negative one included, keeps the ordinary product.
  std::string ProductID() const { return ActiveVariantIndex() == 1 ? "true_no_ads_2" : "true_no_ads"; }
  std::string RegularProductID() const { return ProductID() + "_regular"; }
};

class FasterSeaCityTest : public Splittest {
public:
  FasterSeaCityTest() : Splittest(SplittestNames::TestFasterSeaCity) {}
  bool Yes() const { return ActiveVariantIndex() == 1; }
};

class LevelUpTest : public Splittest {
public:
  LevelUpTest() : Splittest(SplittestNames::TestLevelUp) {}
  bool HasOffer() const { return ActiveVariantIndex() == 1; }
  // Uses the same table as StarterPackPriceTest, so at index 1, where HasOffer() is true, the
  // product is starter_pack_2.
  std::string ProductID() const;
  std::string RegularProductID() const { return ProductID() + "_regular"; }

private:
  bool AllowDuplicatedStatus() const override { return true; }
};

class BigPriceBeforeTest : public Splittest {
public:
  BigPriceBeforeTest() : Splittest(SplittestNames::TestBigPriceBefore) {}
  Names Variants() const override { return {"shown_discount", "shown_no_discount"}; }
  // True for shown_no_discount, the second variant.
  bool TrueNoAdsShowShowAtDay3() const { return ActiveVariantIndex() == 1; }
};

class LevelUpRewTest : public Splittest {
public:
  LevelUpRewTest() : Splittest(SplittestNames::TestLevelUpRew) {}
  Names Variants() const override { return {"ctrl", "10lvl", "1to10lvl"}; }

private:
  bool AllowDuplicatedStatus() const override { return true; }
};

class DoubleStarterPackTest : public Splittest {
public:
  DoubleStarterPackTest() : Splittest(SplittestNames::TestDoubleStarterPack) {}
  Names Variants() const override { return {"ctrl", "twoSt"}; }
  bool Yes() const { return ActiveVariantIndex() == 1; }
};

class EarlierSecondCityTest : public Splittest {
public:
  EarlierSecondCityTest() : Splittest(SplittestNames::TestEarlierSecondCity) {}
  Names Variants() const override { return {"ctrl", "earlier"}; }
  bool Earlier() const { return ActiveVariantIndex() == 1; }

private:
  State CheckPreCondition() const override;
};
