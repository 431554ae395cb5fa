/*
 * Declares the owner of the split tests and the ways to reach them. The typed shortcuts and the
 * variadic ChangeStatus all go through GetTest, which walks the one list. Callers get plain
 * pointers that are null when a test isn't there, so each use needs a check. The listener
 * interface is inherited privately, so only the controller's own code can register it with a test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/splittests/Splittests.h"

/// Owns the split tests that this install takes part in, and gives features the values that depend on
/// them. Only installs that already carry a variant take part, so a fresh one has no test at all.
class SplittestController : public engine::Object, public SplittestNames, private Splittest::IListener {
public:
  static constexpr double StarterPackTimeLimit = 43200;
  static constexpr bool StarterPackAvailable = true;

  static void Register(engine::Registry& types);
  static SplittestController& Instance();

  void Start();
  bool Started() const { return started; }
  void OnPurchased(const std::string& productId);
  void LogAll() const;

  // Callers can change the tests through this but can't add or remove any.
  const std::vector<std::unique_ptr<Splittest>>& GetAllTest() const { return allTests; }
  Splittest* TestByName(const std::string& name) const;
  /// None unless that test is active.
  template <class T>
  T* GetTest() const {
    // The first match wins, so a test class derived from T would be found as well.
    for (const auto& test : allTests) {
      if (auto* found = dynamic_cast<T*>(test.get())) return found;
    }
    return nullptr;
  }
  /// Sends a status to each of these tests that is active.
  template <class... Tests>
  void ChangeStatus(const std::string& status, bool complete = false,
                    const EventParameters& extras = {}) const {
    // The casts give the list a single element type. All lookups are done before the first status
    // goes out, in the order of the template arguments, and missing tests stay null and are
    // skipped.
    for (Splittest* test : {static_cast<Splittest*>(GetTest<Tests>())...}) {
      if (test) test->ChangeStatus(status, complete, extras);
    }
  }

  // The leading :: in these shortcuts names the test's class. Without it, lookup would find the
  // method of the same name, which is no type.
  auto* StarterPackPriceTest() const { return GetTest<::StarterPackPriceTest>(); }
  auto* StarterPackTimeTest() const { return GetTest<::StarterPackTimeTest>(); }
  auto* SkipAdsByDiamondTest() const { return GetTest<::SkipAdsByDiamondTest>(); }
  auto* StarterPackShowX3ValueTest() const { return GetTest<::StarterPackShowX3ValueTest>(); }
  auto* InterstitialIntervalTest() const { return GetTest<::InterstitialIntervalTest>(); }
  auto* TrueNoAdsTest() const { return GetTest<::TrueNoAdsTest>(); }
  auto* LevelUpTest() const { return GetTest<::LevelUpTest>(); }
  auto* FasterSeaCityTest() const { return GetTest<::FasterSeaCityTest>(); }
  auto* BigPriceBeforeTest() const { return GetTest<::BigPriceBeforeTest>(); }
  auto* LevelUpRewTest() const { return GetTest<::LevelUpRewTest>(); }
  auto* DoubleStarterPackTest() const { return GetTest<::DoubleStarterPackTest>(); }
  auto* EarlierSecondCityTest() const { return GetTest<::EarlierSecondCityTest>(); }

  std::string StarterPackProductID() const;
  std::string StarterPackRegularProductID() const;
  std::string TrueNoAdsProductID() const;
  // Follows whichever id is in force: the fallback "true_no_ads_2" becomes
  // "true_no_ads_2_regular".
  std::string TrueNoAdsRegularProductID() const { return TrueNoAdsProductID() + "_regular"; }
  bool HasLevelUpOffer() const;
  bool DoubleStarterPack() const;
  bool EarlierCity2() const;
  bool FasterSeaCity() const;

  // The outcomes of tests that are over

  bool TrueNoAdsShowShowAtDay3() const { return false; }
  bool HasInterstitial() const { return true; }
  // Fixed even for installs that still have InterstitialIntervalTest in their list.
  double InterstitialInterval() const { return 300; }
  bool ShouldExchangeDiamondForAds() const { return true; }
  bool ShouldShowStarterPackX3Value() const { return false; }

private:
  // The body is in the .cpp, so the template can be instantiated only there.
  template <class Test>
  bool AddIfStored();

  void OnEnrolled(Splittest& test) override;
  void OnStatusChanged(Splittest& test, const std::string& status, const EventParameters& extras) override;
  void OnCompleted(Splittest& test) override;
  void OnRejected(Splittest& test) override;

  std::vector<std::unique_ptr<Splittest>> allTests;
  // Set at the end of Start and never cleared, so it stays true while a later Start rebuilds the
  // list.
  bool started = false;
};
