#pragma once

#include <cstdint>
#include <memory>

#include "economy/seasons/AbstractEvent.h"

namespace Pellum::Events {

/// The season of scary bulbs, which give candies when they are tapped.
class HalloweenEvent final : public AbstractEvent {
public:
  struct HalloweenData : Data {
    std::int64_t todayBonusCount = 0;
  };

  /// The pool takes a scary bulb back after this many seconds, whatever its own lifetime.
  static constexpr float LongestScaryBulbLife = 45;

  static void Register(engine::Registry& types);

  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  void BindPersistentData(const AbstractPersistentData& record) override;
  void Wakeup() override;

  /// Counts a tapped scary bulb, and returns the candies for the caller to credit.
  int ConsumeBonus();
  int TodayBonusCount() const;
  void SetTodayBonusCount(int count);

  // These two are drawn anew on every read.
  float ScaryBulbFreq() const { return scaryBulbFreq.Value(); }
  int CandyBonus() const { return candyBonus.IntValue(); }
  float ScaryBulbLifeTime() const { return scaryBulbLifeTime; }
  float CandyRushCost() const { return candyRushCost; }

  float scaryBulbLifeTime = 45;
  RangeValue scaryBulbFreq;  ///< Seconds between two.
  int firstCandyBonus = 7;   ///< For the first of the day.
  RangeValue candyBonus;
  float candyRushCost = 15;

private:
  void OnLoaded() override;

  std::int64_t todayBonusCount = 0;  ///< The day's number times 100, plus that day's count.
};

}  // namespace Pellum::Events
