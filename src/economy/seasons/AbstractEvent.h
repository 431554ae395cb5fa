#pragma once

#include <memory>
#include <string>

#include "core/storage/IDataPersistent.h"
#include "core/wiring/Pickers.h"
#include "economy/seasons/IConditionTrigger.h"
#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"

namespace Pellum::Events {

/// A season: a window on the device's local clock, which may also wait for the player's progress.
class AbstractEvent : public engine::Asset, public IDataPersistent, public IConditionTrigger {
public:
  /// The last two are final. NonEligible is for a player who first came after the end.
  enum class State { None, Waiting, Activated, Expired, NonEligible };

  /// Met once the target's value in that category reaches `value`.
  struct Condition {
    /// None when the target has no progress to wait for.
    IConditionTrigger* Trigger() const { return dynamic_cast<IConditionTrigger*>(target.Get()); }

    engine::Handle<engine::Asset> target;
    int category = 0;
    int value = 0;
  };

  struct Data : AbstractPersistentData {
    int state = 0;
    bool notified = false;
  };

  static void Register(engine::Registry& types);

  ~AbstractEvent() override { stepper.Stop(); }

  std::string Key() const override { return id; }
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override { return NewRecord<Data>(); }
  void BindPersistentData(const AbstractPersistentData& record) override;
  int GetConditionValue(int) const override { return static_cast<int>(currentState); }

  virtual void Wakeup();
  /// After its record has been loaded.
  virtual void Begin();
  void ValidateTime() { ChangeStateByTime(); }
  void ChangeStateByTime();
  void ChangeState(State state);
  /// Notes that the player has been told of the season.
  void Notify();

  State CurrentState() const { return currentState; }
  bool Activated() const { return currentState == State::Activated; }
  bool Expired() const { return currentState == State::Expired; }
  bool DidNotify() const { return didNotify; }
  bool Prerequisite() const { return prerequisite; }

  DateTime StartTime() const { return startTime.DateTime(); }
  DateTime EndTime() const { return StartTime() + duration.TimeSpan(); }
  // In seconds
  double Duration() const { return duration.Seconds(); }
  double RemainingTime() const { return (EndTime() - DateTime::Now()).TotalSeconds(); }
  double WaitingTime() const { return (StartTime() - DateTime::Now()).TotalSeconds(); }
  bool InTimer() const { return WaitingTime() < 0 && RemainingTime() > 0; }

  engine::Event<AbstractEvent&, State, State> OnStateChanged;  ///< With the old state, then the new.
  engine::Event<AbstractEvent&> OnProgressChanged;             ///< Every second while it is activated.

  std::string id;
  DateTimePicker startTime;
  TimeSpanPicker duration;
  Condition preCondition;

protected:
  virtual void OnStateChangedInternal(State /*from*/, State /*to*/) {}

  template <class Record>
  std::shared_ptr<Record> NewRecord() const {
    auto record = std::make_shared<Record>();
    record->state = static_cast<int>(currentState);
    record->notified = didNotify;
    return record;
  }

  /// None, with an error in the log, when the record is of another kind.
  template <class Record>
  const Record* Expect(const AbstractPersistentData& record) const {
    const auto* typed = dynamic_cast<const Record*>(&record);
    if (!typed) ReportInvalid(record);
    return typed;
  }

private:
  void ReportInvalid(const AbstractPersistentData& record) const;
  void OnPrerequisiteConditionChanged(int category, int value);
  bool Pending() const { return currentState == State::Waiting || Activated(); }
  engine::Routine Step();

  State currentState = State::None;
  bool didNotify = false;
  bool prerequisite = false;
  engine::RoutineHandle stepper;
};

}  // namespace Pellum::Events
