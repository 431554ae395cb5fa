#pragma once

#include <string_view>
#include <vector>

#include "economy/formulas/IParameter.h"
#include "economy/wheel/SpinCounters.h"
#include "economy/wheel/SpinItemData.h"
#include "engine/routines/Routine.h"

/// The spin wheel: its slots, and the allowance that goes with whether ads are removed.
class SpinItemManager final : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  /// The first use starts the allowance's clock.
  static SpinItemManager& Instance();

  ~SpinItemManager() override { stepper.Stop(); }

  SpinItemData& operator[](int index) const { return *datas.at(index); }
  int Length() const { return static_cast<int>(datas.size()); }
  SpinItemData& WeightedRandom() const;

  IParameter* TrueNoAds() const { return trueNoAds; }
  void SetTrueNoAds(IParameter* parameter);
  /// None until a city is operating.
  ISpinCounter* SpinCounter() const { return spinCounter; }
  void SetSpinCounter(ISpinCounter* counter);
  int SpinCount() const { return spinCounter->CurrentSpins(); }

  engine::Event<> OnChanged;  ///< The count, or the counter itself.

  std::vector<SpinItemData*> datas;  ///< In wheel order.

private:
  void OnLoaded() override;
  void OnTrueNoAdsChanged();
  void OnCounterChanged(std::string_view state);
  engine::Routine StepCounter();

  engine::Handle<IParameter> trueNoAds;
  engine::Handle<ISpinCounter> spinCounter;
  engine::RoutineHandle stepper;
};
