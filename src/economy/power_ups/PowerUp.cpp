/*
 * Runs timed boosts from a single stored value, the end time in device seconds. Wakeup connects
 * the drive to its parameter and clears the state, BindPersistentData restores the end time, and
 * Resume starts the boost again if time is left; they must come in that order. While a boost runs,
 * Tick calls Step, which ends it once the time is up. Activate opens the drive's valve and
 * Deactivate blocks it at a resting value.
 */
#include "economy/power_ups/PowerUp.h"

#include <stdexcept>

#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "core/time/TimeUtils.h"
#include "engine/reflection/Registry.h"

namespace {

// Also bounds how late the end is noticed: a boost may run about this much past its end time.
constexpr float TickSeconds = 0.5f;

}  // namespace

void PowerUp::Register(engine::Registry& types) {
  types.Class<Data, AbstractPersistentData>("PowerUp.Data")
      .Field("remaining", &Data::remaining)
      .With(SaveStamp{})
      .Field("endTime", &Data::endTime);
  types.Class<PowerUp, engine::Asset>("PowerUp")
      .Field("id", &PowerUp::id)
      .Field("defaultFactor", &PowerUp::defaultFactor)
      .Field("factor", &PowerUp::factor)
      .Field("duration", &PowerUp::duration)
      .Field("parameter", &PowerUp::parameter)
      .Property("Activated", &PowerUp::Activated)
      .Property("EndTime", &PowerUp::EndTime)
      .Property("Remaining", &PowerUp::Remaining)
      .Property("RemainingString", &PowerUp::RemainingString)
      .Property("FinalDuration", &PowerUp::FinalDuration)
      .Property("DurationMinutes", &PowerUp::DurationMinutes)
      .Property("FinalFactor", &PowerUp::FinalFactor)
      .Method("Activate", [](PowerUp& self) { self.Activate(); })
      .Method("Deactivate", &PowerUp::Deactivate)
      .Method("ExtendDuration", &PowerUp::ExtendDuration);
  types.Class<PowerUpGold, PowerUp>("PowerUpGold")
      .Field("chinaDuration", &PowerUpGold::chinaDuration)
      .Field("chinaExtendedDuration", &PowerUpGold::chinaExtendedDuration)
      .Field("extendedDurations", &PowerUpGold::extendedDurations)
      .Property("MoneyBoostExtendIndex", &PowerUpGold::MoneyBoostExtendIndex);
  types.Class<PowerUpCandyRush, PowerUp>("PowerUpCandyRush")
      .Field("defaultFactor2", &PowerUpCandyRush::defaultFactor2)
      .Field("factor2", &PowerUpCandyRush::factor2)
      .Field("parameter2", &PowerUpCandyRush::parameter2);
}

// The default bonus is 1, which leaves a product unchanged. A factor of 2 gives 2 with it, and 3
// once a bonus of 1.5 takes its place.
PowerUp::Drive::Drive(const std::string& suffix)
    : baseFactor("Base Factor" + suffix), defaultBonus("DefaultFactor" + suffix, 1) {
  finalFactor.AddParameter(baseFactor);
  SetBonus(&defaultBonus);
}

// Has to run before Start or Stop, since both throw on an empty valve. Connecting again replaces
// the earlier valve.
void PowerUp::Drive::Connect(const BoundParameterSelector& target, SecuredDouble factor) {
  if (!target.Parameter()) throw std::logic_error("A power-up cannot drive \"" + target.child + "\"");
  valve.emplace(finalFactor, *target.Parameter());
  baseFactor.SetValue(factor);
}

void PowerUp::Drive::Start(SecuredDouble factor) {
  // Set before the valve is released, so the parameter does not briefly get the factor of the
  // previous run.
  baseFactor.SetValue(factor);
  valve.value().Release();
}

// The old bonus leaves the product before the new one joins, so two never multiply together. Null
// leaves the base factor alone.
void PowerUp::Drive::SetBonus(IParameter* value) {
  if (bonus) finalFactor.RemoveParameter(*bonus);
  bonus = value;
  if (bonus) finalFactor.AddParameter(*bonus);
}

std::shared_ptr<AbstractPersistentData> PowerUp::GetPersistentData() {
  auto record = std::make_shared<Data>();
  record->remaining = Remaining();
  record->endTime = endTime;
  return record;
}

void PowerUp::BindPersistentData(const AbstractPersistentData& record) {
  // Only the end time is read back; `remaining` is ignored. A boost saved with 600 seconds left
  // and loaded 200 seconds later therefore has 400 left.
  if (const auto* data = dynamic_cast<const Data*>(&record)) endTime = data->endTime;
}

void PowerUp::Wakeup() {
  activated = false;
  endTime = 0;
  routine.Stop();
  drive.Connect(parameter, factor);
}

// A second call during a run is refused and leaves its end time alone; ExtendDuration is the way
// to add time.
void PowerUp::Activate(SecuredDouble seconds, SecuredDouble runFactor) {
  if (activated) return platform::log::Error(engine::Format("PowerUp {0} is activated", name));
  endTime = seconds + TimeUtils::CurrentSeconds();
  activated = true;
  drive.Start(runFactor);
  routine = Executor::Instance().StartRoutine(Tick());
  TriggerChanged();
}

void PowerUp::Deactivate() {
  if (!activated) return Logger::Error(GetType().name, "PowerUp {0} is NOT activated", name);
  // With 0 here Remaining is far below zero, so neither Resume nor a saved record can revive the
  // boost.
  endTime = 0;
  activated = false;
  drive.Stop(defaultFactor);
  routine.Stop();
  TriggerChanged();
}

void PowerUp::Resume() {
  if (activated || !(Remaining() > 0)) return;
  Logger::Log(GetType().name, "Resuming {0} for {1}", name, Remaining());
  // Gives back the same end time, as the current time is subtracted and then added again. The run
  // uses `factor`, because a different factor passed to an earlier Activate is not saved.
  Activate(Remaining());
}

void PowerUp::ExtendDuration(SecuredDouble seconds) {
  if (!activated) return Activate(seconds);
  // Adds to what is left: 100 seconds remaining plus 300 makes 400.
  endTime += seconds;
}

// Sets the time left exactly, so it can shorten a run as well: with 600 seconds left, a call with
// 1 leaves 1.
void PowerUp::EnsureRemaining(SecuredDouble seconds) {
  if (!activated) return Activate(seconds);
  endTime = seconds + TimeUtils::CurrentSeconds();
}

void PowerUp::PenaltyForTimeCheat() {
  // Without this check EnsureRemaining would start a boost that was idle.
  if (!activated) return;
  Logger::Error<PowerUp>("{0} penalty for time cheat", GetType().name);
  EnsureRemaining(1);
}

engine::Routine PowerUp::Tick() {
  // Has no exit of its own; the loop lasts until the routine handle is stopped.
  while (true) {
    co_await engine::Seconds(TickSeconds);
    Step(TickSeconds);
  }
}

void PowerUp::Step(float /*dt*/) {
  if (Remaining() < 0) Deactivate();
  TriggerChanged();
}

SecuredDouble PowerUp::Remaining() const { return endTime - TimeUtils::CurrentSeconds(); }

std::string PowerUp::RemainingString() const {
  return TimeUtils::FormatTimeSpan(SecuredDouble::Max(Remaining(), 0));
}

void PowerUpGold::Deactivate() {
  // Must come before the base call, after which Activated is false and the index would stay.
  if (Activated()) SetMoneyBoostExtendIndex(0);
  PowerUp::Deactivate();
}

void PowerUpGold::Resume() {
  PowerUp::Resume();
  // A run that ended while the game was closed never went through Deactivate, so its extension
  // count is cleared here.
  if (!Activated()) SetMoneyBoostExtendIndex(0);
}

int PowerUpGold::MoneyBoostExtendIndex() const { return Pellum::Settings::GetMoneyBoostExtendIndex(id); }

void PowerUpGold::SetMoneyBoostExtendIndex(int index) {
  Pellum::Settings::SetMoneyBoostExtendIndex(id, index);
}

void PowerUpCandyRush::Wakeup() {
  PowerUp::Wakeup();
  drive2.Connect(parameter2, factor2);
}

void PowerUpCandyRush::Activate(SecuredDouble seconds, SecuredDouble runFactor) {
  // The second parameter takes `factor2` whatever `runFactor` is. It starts first, so listeners to
  // Changed find both parameters boosted.
  drive2.Start(factor2);
  PowerUp::Activate(seconds, runFactor);
}

void PowerUpCandyRush::Deactivate() {
  drive2.Stop(defaultFactor2);
  PowerUp::Deactivate();
}
