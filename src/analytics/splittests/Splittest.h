#pragma once

#include <string>
#include <vector>

#include "core/logging/EventParameters.h"
#include "engine/scene/Object.h"

/// Assigns the player, once and for good, to one variant of a feature, and reports the milestones
/// ("statuses") reached with it. All of it is kept in the preferences.
class Splittest : public engine::Object {
public:
  using Names = std::vector<std::string>;

  enum class State { None, Running, Rejected, Complete };

  class IListener {
  public:
    virtual ~IListener() = default;
    virtual void OnEnrolled(Splittest& test) = 0;
    virtual void OnStatusChanged(Splittest& test, const std::string& status,
                                 const EventParameters& extras) = 0;
    virtual void OnCompleted(Splittest& test) = 0;
    virtual void OnRejected(Splittest& test) = 0;
  };

  static std::string RandomChoice(const Names& options);

  const std::string& Name() const { return name; }
  void SetListener(IListener* value) { listener = value; }
  std::string ToString() const override;

  virtual Names Variants() const { return {"A", "B"}; }
  /// Empty until it has enrolled.
  std::string ActiveVariant() const;
  void SetActiveVariant(const std::string& variant);
  /// -1 unless the active variant is one of Variants.
  int ActiveVariantIndex() const;

  State CurrentState() const;
  void SetCurrentState(State state);
  bool IsRunnig() const { return CurrentState() == State::Running; }
  void TryEnroll();
  void Complete();
  void Reject();
  void Clear();

  /// Begins with an empty entry, as the stored form has always done.
  Names SentStatuses() const;
  /// Reports a status, unless it has been reported and the test wants each only once.
  virtual void ChangeStatus(const std::string& status, bool complete = false,
                            const EventParameters& extras = {});
  virtual void ForceChangeStatus(const std::string& status, bool complete = false,
                                 const EventParameters& extras = {});
  void ChangeMetric(const std::string& metric, const std::string& conversion);

  std::string VariantKey() const { return Key(""); }
  std::string StateKey() const { return Key("_state"); }
  std::string StatusKey() const { return Key("_status"); }

protected:
  explicit Splittest(std::string name) : name(std::move(name)) {}

  virtual bool AllowDuplicatedStatus() const { return false; }
  /// `None` to enrol; else the state to end in at once.
  virtual State CheckPreCondition() const { return State::None; }
  virtual std::string Roll() const { return RandomChoice(Variants()); }

private:
  std::string Key(const std::string& suffix) const;
  void DoEnroll();
  void AddSentStatus(const std::string& status);

  std::string name;
  IListener* listener = nullptr;
};

/// A service that could assign the variants instead of chance.
class ISplittestRemoteConfig {
public:
  virtual ~ISplittestRemoteConfig() = default;
  virtual bool Ready() const = 0;
  /// -1 when it has none.
  virtual int GetVariant(const std::string& testName) const = 0;
};
