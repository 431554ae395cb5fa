#pragma once

#include <memory>

#include "economy/formulas/IParameter.h"
#include "economy/seasons/AbstractEvent.h"

namespace Pellum::Events {

/// The season of presents. The first is free; the rest are earned by watching videos or, once ads are
/// removed, by waiting.
class ChristmasEvent final : public AbstractEvent {
public:
  struct ChristmasData : Data {
    int videoCount = 0;
    double lastReward = 0;
    bool receivedFree = false;
    int rewardCount = 0;
  };

  static void Register(engine::Registry& types);

  ~ChristmasEvent() override { stepping.Stop(); }

  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  void BindPersistentData(const AbstractPersistentData& record) override;
  void Wakeup() override;
  void Begin() override;

  bool HasPendingPresent() const { return Activated() && (hasEarnedPresent || !receivedFirstFree); }
  /// The caller pays out what is inside.
  void ConsumePresent();

  bool TrueNoAds() const { return trueNoAds && trueNoAds->IsOn(); }
  int VideoCount() const { return videoCount; }
  int RewardCount() const { return rewardCount; }
  bool ReceivedFirstFree() const { return receivedFirstFree; }
  // In seconds of server time
  double LastReward() const { return lastReward; }
  double RewardInterval() const { return rewardInterval.Seconds(); }
  double TimeToNextReward() const;

  engine::Event<ChristmasEvent&, bool> PresentChanged;  ///< With whether one is waiting.
  engine::Event<ChristmasEvent&> PresentTimerChanged;

  int videoReward = 5;  ///< Videos for a present.
  TimeSpanPicker rewardInterval;
  TimeSpanPicker rewardIntervalDebug;

private:
  void OnStateChangedInternal(State, State) override { StartTimer(); }
  void OnReceivedRewardAd();
  void StartTimer();
  engine::Routine RunTimer();

  int videoCount = 0;
  double lastReward = 0;
  bool receivedFirstFree = false;
  int rewardCount = 0;
  bool hasEarnedPresent = false;
  engine::Handle<IParameter> trueNoAds;
  engine::RoutineHandle stepping;
};

}  // namespace Pellum::Events
