/*
 * Holds the string that each split test in Splittests.h hands to its Splittest base, so that no
 * constructor there spells out a name itself.
 */
#pragma once

/// The names under which the split tests are stored and reported.
struct SplittestNames {
  static constexpr const char* TestStarterPackPrice = "StarterPackPrice";
  static constexpr const char* TestStarterPackReward = "StarterPackReward";
  static constexpr const char* TestStarterPackTimeLimit = "StarterPackTimeLimit";
  static constexpr const char* TestSkipAdsByDiamond = "SkipAdsByDiamond";
  static constexpr const char* TestStarterPackShowX3Value = "StarterPackShowX3Value";
  static constexpr const char* TestInterstitialInterval = "InterstitialInterval";
  static constexpr const char* TestLevelUp = "LevelUp";
  static constexpr const char* TestTrueNoAds = "TrueNoAds";
  static constexpr const char* TestFasterSeaCity = "FasterSeaCity";
  static constexpr const char* TestBigPriceBefore = "BigPriceBefore";
  static constexpr const char* TestLevelUpRew = "LevelUpRew";
  // The one string that differs from its constant by more than the Test prefix: look for
  // TwoStarters, not DoubleStarterPack, among stored or reported names.
  static constexpr const char* TestDoubleStarterPack = "TwoStarters";
  static constexpr const char* TestEarlierSecondCity = "EarlierSecondCity";
};
