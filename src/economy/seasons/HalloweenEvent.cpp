/*
 * Works out the candies for a tapped scary bulb, with the first of the day paid from its own
 * setting and later ones from a range. The count and its day share one stored number, so no timer
 * is needed at midnight: a number from another day simply reads as 0.
 */
#include "economy/seasons/HalloweenEvent.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/TimeUtils.h"
#include "engine/reflection/Registry.h"

namespace Pellum::Events {

void HalloweenEvent::Register(engine::Registry& types) {
  using Self = HalloweenEvent;
  types.Class<HalloweenData, Data>("Pellum.Events.HalloweenEvent.HalloweenData")
      .Field("todayBonusCount", &HalloweenData::todayBonusCount);
  types.Class<Self, AbstractEvent>("Pellum.Events.HalloweenEvent")
      .Field("scaryBulbLifeTime", &Self::scaryBulbLifeTime)
      .Field("scaryBulbFreq", &Self::scaryBulbFreq)
      .Field("firstCandyBonus", &Self::firstCandyBonus)
      .Field("candyBonus", &Self::candyBonus)
      .Field("candyRushCost", &Self::candyRushCost)
      .Property("CandyRushCost", &Self::CandyRushCost)
      .Property("TodayBonusCount", &Self::TodayBonusCount);
}

void HalloweenEvent::OnLoaded() {
  // The pool would cut a longer life short, so the setting is refused on load. Exactly 45 passes.
  if (scaryBulbLifeTime > LongestScaryBulbLife)
    throw std::invalid_argument("scaryBulbLifeTime must be at most 45");
}

std::shared_ptr<AbstractPersistentData> HalloweenEvent::GetPersistentData() {
  auto record = NewRecord<HalloweenData>();
  record->todayBonusCount = todayBonusCount;
  return record;
}

void HalloweenEvent::BindPersistentData(const AbstractPersistentData& record) {
  AbstractEvent::BindPersistentData(record);
  if (const auto* data = Expect<HalloweenData>(record)) todayBonusCount = data->todayBonusCount;
}

void HalloweenEvent::Wakeup() {
  AbstractEvent::Wakeup();
  todayBonusCount = 0;
}

int HalloweenEvent::ConsumeBonus() {
  // Read before the new count is stored, so the first tap of the day sees 0 and gets
  // firstCandyBonus.
  const int count = TodayBonusCount();
  SetTodayBonusCount(count + 1);
  return count == 0 ? firstCandyBonus : CandyBonus();
}

int HalloweenEvent::TodayBonusCount() const {
  // On day 20000 with 3 taps the number is 2000003: dividing by 100 gives the day, the remainder
  // gives the count.
  return todayBonusCount / 100 == TimeUtils::CurrentDays() ? static_cast<int>(todayBonusCount % 100) : 0;
}

void HalloweenEvent::SetTodayBonusCount(int count) {
  // The cap keeps the count within two digits. A count of 100 would spill over, and 20000 * 100 +
  // 100 would read as day 20001 with no taps.
  todayBonusCount = TimeUtils::CurrentDays() * 100 + std::min(count, 99);
}

}  // namespace Pellum::Events
