/*
 * Picks the split tests that this install carries, enrols them, and turns purchases into status
 * reports. Start has to run before OnPurchased, which only logs an error until then. The tests
 * call back into the controller as their listener, and it hands the news to analytics. The getters
 * look a test up by its class and fall back on a fixed value when it isn't in the list.
 */
#include "analytics/splittests/SplittestController.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/hub/Analytics.h"
#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "monetisation/store/Store.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

void SplittestController::Register(engine::Registry& types) {
  types.Enum<Splittest::State>("Splittest.State", {"None", "Running", "Rejected", "Complete"});
  types.Class<SplittestController, engine::Object>("SplittestController")
      .Property("Instance", &Instance)
      .Property("Started", &SplittestController::Started)
      .Property("StarterPackProductID", &SplittestController::StarterPackProductID)
      .Property("TrueNoAdsProductID", &SplittestController::TrueNoAdsProductID)
      .Property("DoubleStarterPack", &SplittestController::DoubleStarterPack)
      .Property("ShouldExchangeDiamondForAds", &SplittestController::ShouldExchangeDiamondForAds)
      .Property("ShouldShowStarterPackX3Value", &SplittestController::ShouldShowStarterPackX3Value);
}

SplittestController& SplittestController::Instance() {
  static SplittestController controller;
  return controller;
}

template <class Test>
bool SplittestController::AddIfStored() {
  auto test = std::make_unique<Test>();
  // The test is built before the check because its key comes from its own name. Without a stored
  // variant it is destroyed again on return.
  if (!platform::Current().preferences->Has(test->VariantKey())) return false;
  allTests.push_back(std::move(test));
  return true;
}

void SplittestController::Start() {
  // Destroys the tests of an earlier start, so pointers from GetTest or TestByName must not be
  // kept across this call.
  allTests.clear();
  // A stored price variant brings in four more tests with no check of their own, so these may
  // still roll their first variant below. Without it, only the reward test is looked for.
  if (AddIfStored<::StarterPackPriceTest>()) {
    allTests.push_back(std::make_unique<::StarterPackTimeTest>());
    allTests.push_back(std::make_unique<::SkipAdsByDiamondTest>());
    allTests.push_back(std::make_unique<::StarterPackShowX3ValueTest>());
    allTests.push_back(std::make_unique<::InterstitialIntervalTest>());
  } else {
    AddIfStored<StarterPackRewardTest>();
  }
  AddIfStored<::TrueNoAdsTest>();
  AddIfStored<::FasterSeaCityTest>();
  AddIfStored<::LevelUpTest>();
  AddIfStored<::BigPriceBeforeTest>();

  std::vector<std::string> running;
  for (const auto& test : allTests) {
    // The listener must be set before TryEnroll, or a first enrolment would go unreported.
    test->SetListener(this);
    test->TryEnroll();
    // A completed or rejected test stays in the list, and so still answers the getters, but isn't
    // logged as active.
    if (test->IsRunnig()) running.push_back(test->Name());
  }
  Logger::Log<SplittestController>("Active tests: {0}", fmt::to_string(fmt::join(running, ", ")));
  // One save covers everything that the loop has written.
  platform::Current().preferences->Save();
  started = true;
}

void SplittestController::OnPurchased(const std::string& productId) {
  if (!started) return Logger::Error<SplittestController>("OnPurchased: not started yet");

  if (Store::IsStarterPack(productId)) {
    // The final `true` also completes those of the tests that are running.
    ChangeStatus<::StarterPackPriceTest, ::StarterPackTimeTest, ::StarterPackShowX3ValueTest>("purchased",
                                                                                              true);
  }
  if (Store::IsSpecialOffer(productId))
    ChangeStatus<::TrueNoAdsTest, ::BigPriceBeforeTest>("purchased", true);
  if (Store::IsLevelUpPack(productId)) {
    // The tier is the id's last digit counted from zero: an id ending in "3" gives '3' - '1' = 2
    // and is sent as "B2". A regular pack gives -1, sent as "B-1". Any other level-up id has to
    // end in a digit.
    const int tier = productId.ends_with("_regular") ? -1 : productId.back() - '1';
    ChangeStatus<::LevelUpTest>("purchased", false, {{"tier", engine::Format("B{0}", tier)}});
  }
  auto* twoStarters = DoubleStarterPackTest();
  if (twoStarters && (Store::IsStarterPack(productId) || Store::IsLittleStarterPack(productId))) {
    twoStarters->ForceChangeStatus("purch", false, {{"ProductID", productId}});
  }
}

void SplittestController::LogAll() const {
  for (const auto& test : allTests) Logger::Log<SplittestController>("{0}", test);
}

Splittest* SplittestController::TestByName(const std::string& name) const {
  // The projection compares names through the owning pointers. The match is exact, including case,
  // and the controller keeps ownership of the result.
  const auto found = std::ranges::find(allTests, name, &Splittest::Name);
  return found == allTests.end() ? nullptr : found->get();
}

std::string SplittestController::StarterPackProductID() const {
  const auto* test = StarterPackPriceTest();
  return test ? test->ProductID() : "starter_pack_3";
}

std::string SplittestController::StarterPackRegularProductID() const {
  const auto* test = StarterPackPriceTest();
  return test ? test->RegularProductID() : "starter_pack_final_regular";
}

std::string SplittestController::TrueNoAdsProductID() const {
  const auto* test = TrueNoAdsTest();
  return test ? test->ProductID() : "true_no_ads_2";
}

bool SplittestController::HasLevelUpOffer() const {
  const auto* test = LevelUpTest();
  // An install without this test gets the offer.
  return !test || test->HasOffer();
}

bool SplittestController::DoubleStarterPack() const {
  const auto* test = DoubleStarterPackTest();
  return !test || test->Yes();
}

bool SplittestController::EarlierCity2() const {
  const auto* test = EarlierSecondCityTest();
  return test && test->Earlier();
}

bool SplittestController::FasterSeaCity() const {
  const auto* test = FasterSeaCityTest();
  // Here a missing test means no, the opposite of HasLevelUpOffer.
  return test && test->Yes();
}

void SplittestController::OnEnrolled(Splittest& test) {
  Logger::Log<SplittestController>("Splittest enrolled: {0} [{1}]", test.Name(), test.ActiveVariant());
  // DoEnroll has stored the variant and the Running state by now, so analytics can read both from
  // the test.
  Analytics::OnSplittestEnrolled(test);
}

void SplittestController::OnStatusChanged(Splittest& test, const std::string& status,
                                          const EventParameters& extras) {
  Logger::Log<SplittestController>("Splittest status changed: {0} [{1}]", test.Name(), status);
  Analytics::OnSplittestStatusChanged(test, status, extras);
}

void SplittestController::OnCompleted(Splittest& test) {
  Logger::Log<SplittestController>("Splittest completed: {0}", test.Name());
  // The state is already Complete here, so a further status sent to this test would be refused.
  Analytics::OnSplittestCompleted(test);
}

void SplittestController::OnRejected(Splittest& test) {
  Logger::Log<SplittestController>("Splittest rejected: {0}", test.Name());
  Analytics::OnSplittestRejected(test);
}
