/*
 * Loads the wheel once, checks its slots and draws from them by weight. The no-ads parameter
 * chooses one of two spin counters, and the manager passes that counter's count changes on through
 * its own `OnChanged`. A routine begun by the first `Instance()` call steps whichever counter is
 * chosen at the time.
 */
#include "economy/wheel/SpinItemManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/scheduling/Executor.h"
#include "economy/formulas/BaseParameters.h"
#include "economy/formulas/Names.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"

namespace {

/// As many as the wheel's picture has.
constexpr int Slots = 6;
// Both the wait between steps and the time reported to the counter, so the two stay in agreement.
constexpr float StepSeconds = 0.5f;

}  // namespace

void SpinItemManager::Register(engine::Registry& types) {
  using Self = SpinItemManager;
  types.Class<Self, engine::Asset>("SpinItemManager")
      .Field("datas", &Self::datas)
      .Property("Instance", &Self::Instance)
      .Property("Length", &Self::Length)
      .Property("SpinCounter", &Self::SpinCounter)
      .Property("SpinCount", &Self::SpinCount)
      .Property("TrueNoAds", &Self::TrueNoAds, &Self::SetTrueNoAds)
      .With(InjectParameterAttribute{Names::TrueNoAds});
}

SpinItemManager& SpinItemManager::Instance() {
  // If the load throws, the static stays uninitialised and the next call tries again.
  static SpinItemManager& instance = engine::Assets::Load<SpinItemManager>("SpinItemManager");
  if (!instance.stepper) instance.stepper = Executor::Instance().StartRoutine(instance.StepCounter());
  return instance;
}

void SpinItemManager::OnLoaded() {
  using enum SpinItemData::SpinItemType;
  const auto isJackpot = [](SpinItemData* slot) {
    return dynamic_cast<SpinItemJackpotData*>(slot) != nullptr;
  };
  // The count comes before the type check below, which dereferences the jackpot it finds and
  // relies on there being one.
  if (Length() != Slots) throw std::invalid_argument("datas must hold six slots");
  // The profile keeps one jackpot, and the screen shows it in diamonds.
  if (std::ranges::count_if(datas, isJackpot) != 1 ||
      (*std::ranges::find_if(datas, isJackpot))->type != Diamond)
    throw std::invalid_argument("datas must hold one jackpot, of diamonds");
  // Tickets are drawn again for a player who has no use for them.
  if (std::ranges::none_of(datas, [](auto* slot) { return slot->type != Ticket && slot->probability > 0; }))
    throw std::invalid_argument("datas must give some probability to a slot other than tickets");
}

SpinItemData& SpinItemManager::WeightedRandom() const {
  float total = 0;
  for (const SpinItemData* slot : datas) total += slot->probability.AsFloat();
  // The weights need no particular total. With 50, 30 and 20, a roll of 65 passes the first sum,
  // 50, and stops at the second, 80.
  const float roll = engine::random::Range(0.0f, total);
  for (float sum = 0; SpinItemData * slot : datas) {
    sum += slot->probability.AsFloat();
    if (sum >= roll) return *slot;
  }
  // Only for a roll that no running sum reached.
  return *datas.front();
}

void SpinItemManager::SetTrueNoAds(IParameter* parameter) {
  // Drops the old subscription first, or a replaced parameter would go on switching counters.
  if (trueNoAds) trueNoAds->Changed.Unsubscribe(this);
  trueNoAds = parameter;
  trueNoAds->Changed.Subscribe(this, &SpinItemManager::OnTrueNoAdsChanged);
  // Subscribing only reports later changes, so the present value is applied by hand. The parameter
  // must not be null.
  OnTrueNoAdsChanged();
}

void SpinItemManager::OnTrueNoAdsChanged() {
  if (trueNoAds->IsOn()) return SetSpinCounter(&FreeSpinCounter::Instance());
  SetSpinCounter(&DefaultSpinCounter::Instance());
}

void SpinItemManager::SetSpinCounter(ISpinCounter* counter) {
  // Setting the same counter again neither subscribes twice nor raises the event.
  if (counter == spinCounter) return;
  if (spinCounter) spinCounter->OnChanged.Unsubscribe(this);
  spinCounter = counter;
  if (counter) counter->OnChanged.Subscribe(this, &SpinItemManager::OnCounterChanged);
  // Raised last, so that listeners asking for the counter already get the new one.
  OnChanged.Raise();
}

void SpinItemManager::OnCounterChanged(std::string_view state) {
  // Countdown progress is left out; those who show it must listen to the counter itself.
  if (state == "spin") OnChanged.Raise();
}

engine::Routine SpinItemManager::StepCounter() {
  while (true) {
    co_await engine::RealSeconds(StepSeconds);
    if (spinCounter) spinCounter->Step(StepSeconds);
  }
}
