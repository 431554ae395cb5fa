/*
 * Maps the active variant of a split test to a product id or a duration, and decides whether a
 * test may run. The lookups go through ByVariant(), which falls back to a default when the variant
 * has no choice of its own. The preconditions ask the store, the launch count or another test, and
 * answer with a State.
 */
#include "analytics/splittests/Splittests.h"

#include "analytics/splittests/SplittestController.h"
#include "core/profile/Settings.h"
#include "engine/math/Random.h"
#include "monetisation/store/Store.h"

namespace {

using State = Splittest::State;

// A bought starter pack ends the test as Complete rather than Rejected; None raises no objection.
State UnlessStarterPackBought() { return Store::HasBoughtStarterPack() ? State::Complete : State::None; }

/// The choice for the test's variant, or `otherwise`.
template <class T>
T ByVariant(const Splittest& test, const std::vector<T>& choices, T otherwise) {
  // A negative index or one past the list gives `otherwise`: with two choices, index 2 already
  // does. T is deduced from `otherwise` alone, as a braced list deduces nothing, so that argument
  // must have the type of the choices.
  const int index = test.ActiveVariantIndex();
  return index >= 0 && index < std::ssize(choices) ? choices[index] : otherwise;
}

std::string StarterPackByPrice(const Splittest& test) {
  return ByVariant(test, {"starter_pack_1", "starter_pack_2", "starter_pack_3"}, "starter_pack_1");
}

}  // namespace

std::string StarterPackPriceTest::ProductID() const { return StarterPackByPrice(*this); }

State StarterPackPriceTest::CheckPreCondition() const { return UnlessStarterPackBought(); }

std::string StarterPackRewardTest::ProductID() const {
  return ByVariant(*this, {"starter_pack_minimum", "starter_pack_average", "starter_pack_huge"},
                   "starter_pack_1");
}

double StarterPackTimeTest::TimeLimit() const { return ByVariant(*this, {7200.0, 43200.0}, 28800.0); }

State StarterPackTimeTest::CheckPreCondition() const { return UnlessStarterPackBought(); }

// Depends on the price test: if that one is absent or not running, this one is rejected.
State StarterPackShowX3ValueTest::CheckPreCondition() const {
  const auto* price = SplittestController::Instance().StarterPackPriceTest();
  return price && price->IsRunnig() ? State::None : State::Rejected;
}

double InterstitialIntervalTest::Interval() const { return ByVariant(*this, {60.0, 300.0}, Unlimited); }

std::string InterstitialIntervalTest::Roll() const {
  // A value up to 0.6 gives no_inters; only above it do A and B share the rest.
  return engine::random::Value() <= 0.6f ? "no_inters" : RandomChoice({"A", "B"});
}

std::map<std::string, int> InterstitialIntervalTest::TestRollAll(int count) const {
  std::map<std::string, int> hits;
  // Seeded with zeros, so a variant that never comes up is still listed, also when `count` is 0.
  for (const std::string& variant : Variants()) hits[variant] = 0;
  for (int roll = 0; roll < count; ++roll) ++hits[Roll()];
  return hits;
}

std::string LevelUpTest::ProductID() const { return StarterPackByPrice(*this); }

State EarlierSecondCityTest::CheckPreCondition() const {
  return Pellum::Settings::LaunchCount() == 1 ? State::None : State::Rejected;
}
