/*
 * Moves a season through its states by comparing the device clock with its window. Wakeup clears
 * the state, BindPersistentData restores what was saved, and Begin checks the prerequisite and
 * settles the state for the present moment; they must run in that order. From then on a routine
 * looks again each second until the season is over. Transitions go through ChangeState, which
 * tells the subclass and the listeners.
 */
#include "economy/seasons/AbstractEvent.h"

#include "core/logging/Logger.h"
#include "core/scheduling/Executor.h"
#include "engine/reflection/Registry.h"

namespace Pellum::Events {

void AbstractEvent::Register(engine::Registry& types) {
  using Self = AbstractEvent;
  // Listed in the order of the enum. Records store the state as a number, so reordering the values
  // would change what existing saves mean.
  types.Enum<State>("Pellum.Events.AbstractEvent.State",
                    {"None", "Waiting", "Activated", "Expired", "NonEligible"});
  types.Class<Condition>("Pellum.Events.AbstractEvent.Condition")
      .Field("target", &Condition::target)
      .Field("category", &Condition::category)
      .Field("value", &Condition::value);
  types.Class<Data, AbstractPersistentData>("Pellum.Events.AbstractEvent.Data")
      .Field("state", &Data::state)
      .Field("notified", &Data::notified);
  types.Class<Self, engine::Asset, IConditionTrigger>("Pellum.Events.AbstractEvent")
      .Field("id", &Self::id)
      .Field("startTime", &Self::startTime)
      .Field("duration", &Self::duration)
      .Field("preCondition", &Self::preCondition)
      .Property("CurrentState", &Self::CurrentState)
      .Property("Activated", &Self::Activated)
      .Property("Expired", &Self::Expired)
      .Property("DidNotify", &Self::DidNotify)
      .Property("Prerequisite", &Self::Prerequisite)
      .Property("StartTime", &Self::StartTime)
      .Property("EndTime", &Self::EndTime)
      .Property("Duration", &Self::Duration)
      .Property("RemainingTime", &Self::RemainingTime)
      .Property("WaitingTime", &Self::WaitingTime)
      .Property("InTimer", &Self::InTimer)
      .Method("Notify", &Self::Notify);
}

void AbstractEvent::BindPersistentData(const AbstractPersistentData& record) {
  if (const auto* data = Expect<Data>(record)) {
    // Assigned directly rather than through ChangeState, so loading raises no events.
    currentState = static_cast<State>(data->state);
    didNotify = data->notified;
  }
}

void AbstractEvent::ReportInvalid(const AbstractPersistentData& record) const {
  Logger::Error(GetType().name, "Invalid data ({0})", engine::Value::Refer(record).GetType()->name);
}

void AbstractEvent::Wakeup() {
  currentState = State::None;
  // The prerequisite is not part of the record; Begin works it out anew.
  didNotify = prerequisite = false;
}

void AbstractEvent::Begin() {
  IConditionTrigger* trigger = preCondition.Trigger();
  if (trigger) trigger->ConditionChanged.Subscribe(this, &AbstractEvent::OnPrerequisiteConditionChanged);
  // A condition without a trigger counts as met. With a required value of 3, a present value of 2
  // keeps the season waiting and 3 lets it through.
  if (!trigger || trigger->GetConditionValue(preCondition.category) >= preCondition.value)
    prerequisite = true;
  ChangeStateByTime();
}

void AbstractEvent::OnPrerequisiteConditionChanged(int category, int value) {
  // Once met it stays met, even if the value falls later. The state itself changes at the
  // routine's next look.
  if (category == preCondition.category && value >= preCondition.value) prerequisite = true;
}

void AbstractEvent::ChangeStateByTime() {
  const bool over = RemainingTime() < 0;
  const bool begun = WaitingTime() <= 0;
  if (currentState == State::None) {
    // The end is tested first, so a latecomer becomes NonEligible even with the prerequisite met.
    // For a window from 100 to 200, time 150 gives Activated, or Waiting if the prerequisite is
    // not met, and 201 gives NonEligible.
    ChangeState(over ? State::NonEligible : begun && prerequisite ? State::Activated : State::Waiting);
  } else if (Pending() && over) {
    ChangeState(State::Expired);
  } else if (currentState == State::Waiting && begun && prerequisite) {
    ChangeState(State::Activated);
  } else if (Activated() && !begun) {
    Logger::Error(GetType().name, "Fake time detected");
  }

  // Stopping first leaves one routine at most, however often the time is validated. Final states
  // get none.
  stepper.Stop();
  if (Pending()) stepper = Executor::Instance().StartRoutine(Step());
}

engine::Routine AbstractEvent::Step() {
  while (Pending()) {
    co_await engine::RealSeconds(1);
    if (Activated()) OnProgressChanged.Raise(*this);
    // Listeners to OnProgressChanged may have changed the state just above, so it is tested again.
    if (Pending() && RemainingTime() < 0) {
      ChangeState(State::Expired);
    } else if (currentState == State::Waiting && WaitingTime() < 0 && prerequisite) {
      ChangeState(State::Activated);
    }
  }
}

void AbstractEvent::ChangeState(State state) {
  const State old = currentState;
  Logger::Log(GetType().name, "Change state {0} => {1}", old, state);
  // Set before anyone is told, so listeners that read CurrentState see the new state.
  currentState = state;
  OnStateChangedInternal(old, state);
  OnStateChanged.Raise(*this, old, state);
  // Lets another season wait on this one under category 0. Waiting is 1 and Activated 2, so a
  // required value of 2 is met on activation, and by the two final states as well.
  ConditionChanged.Raise(0, static_cast<int>(state));
}

void AbstractEvent::Notify() {
  if (!Activated() || didNotify) return;
  didNotify = true;
  // Old and new state are equal here, so listeners must expect a change from Activated to
  // Activated. `didNotify` is saved, so it does not repeat after a reload.
  OnStateChanged.Raise(*this, State::Activated, State::Activated);
}

}  // namespace Pellum::Events
