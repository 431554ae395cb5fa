#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/IDataPersistent.h"
#include "economy/formulas/Evaluators.h"
#include "economy/formulas/ParameterSelector.h"
#include "economy/formulas/ParameterValve.h"
#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"

/// A timed multiplier on one of a city's parameters. It ends by the device clock, so it runs down while the
/// game is closed.
class PowerUp : public engine::Asset, public IDataPersistent {
public:
  struct Data : AbstractPersistentData {
    SecuredDouble remaining;
    SecuredDouble endTime;
  };

  /// Registers every kind of power-up.
  static void Register(engine::Registry& types);

  ~PowerUp() override { routine.Stop(); }

  std::string Key() const override { return id; }
  std::shared_ptr<AbstractPersistentData> GetPersistentData() override;
  void BindPersistentData(const AbstractPersistentData& record) override;

  virtual void Wakeup();
  virtual void Activate(SecuredDouble seconds, SecuredDouble runFactor);
  void Activate(SecuredDouble seconds) { Activate(seconds, factor); }
  void Activate() { Activate(FinalDuration()); }
  virtual void Deactivate();
  /// Runs for what is left of a loaded end time.
  virtual void Resume();
  // These two start it when it is not running.
  void ExtendDuration(SecuredDouble seconds);
  void EnsureRemaining(SecuredDouble seconds);
  void PenaltyForTimeCheat();
  void Step(float dt);
  void TriggerChanged() { Changed.Raise(*this); }

  bool Activated() const { return activated; }
  /// In device seconds; 0 when it is not running.
  SecuredDouble EndTime() const { return endTime; }
  /// Negative after the end.
  SecuredDouble Remaining() const;
  std::string RemainingString() const;
  SecuredDouble FinalDuration() const { return duration + bonusDuration->Value(); }
  SecuredDouble DurationMinutes() const { return FinalDuration() / 60; }
  SecuredDouble FinalFactor() const { return drive.FinalFactor(); }

  IParameter& BonusDuration() const { return *bonusDuration; }
  void SetBonusDuration(IParameter& value) { bonusDuration = &value; }
  IParameter* BonusFactor() const { return drive.Bonus(); }
  void SetBonusFactor(IParameter* value) { drive.SetBonus(value); }

  engine::Event<PowerUp&> Changed;  ///< When it starts, when it ends, and twice a second in between.

  std::string id;
  SecuredDouble defaultFactor = 1;  ///< What the parameter falls back to.
  SecuredDouble factor;
  SecuredDouble duration;
  BoundParameterSelector parameter;

protected:
  /// Feeds a factor, times a bonus, into one parameter.
  class Drive {
  public:
    explicit Drive(const std::string& suffix);

    void Connect(const BoundParameterSelector& target, SecuredDouble factor);
    void Start(SecuredDouble factor);
    void Stop(SecuredDouble restingValue) { valve.value().Block(restingValue); }
    SecuredDouble FinalFactor() const { return finalFactor.Value(); }
    IParameter* Bonus() const { return bonus; }
    void SetBonus(IParameter* value);

  private:
    Parameter baseFactor;
    Parameter defaultBonus;
    engine::Handle<IParameter> bonus;
    ProductEvaluator finalFactor;
    std::optional<ParameterValve> valve;
  };

private:
  engine::Routine Tick();

  SecuredDouble endTime;
  bool activated = false;
  Parameter defaultBonusDuration{"DefaultBonusDuration", 0};
  engine::Handle<IParameter> bonusDuration = &defaultBonusDuration;
  Drive drive{""};
  engine::RoutineHandle routine;
};

/// The gold boost, which further videos extend while it runs.
class PowerUpGold final : public PowerUp {
public:
  void Deactivate() override;
  void Resume() override;

  /// How often this run has been extended.
  int MoneyBoostExtendIndex() const;
  void SetMoneyBoostExtendIndex(int index);

  SecuredDouble chinaDuration = 1800;
  SecuredDouble chinaExtendedDuration = 3600;
  std::vector<SecuredDouble> extendedDurations;  ///< What each extension adds; the last one repeats.
};

/// The Halloween boost, which drives a second parameter as well.
class PowerUpCandyRush final : public PowerUp {
public:
  using PowerUp::Activate;

  void Wakeup() override;
  void Activate(SecuredDouble seconds, SecuredDouble runFactor) override;
  void Deactivate() override;

  IParameter* BonusFactor2() const { return drive2.Bonus(); }
  void SetBonusFactor2(IParameter* value) { drive2.SetBonus(value); }

  SecuredDouble defaultFactor2 = 1;
  SecuredDouble factor2;
  BoundParameterSelector parameter2;

private:
  Drive drive2{" 2"};
};
