/*
 * Runs the life of a split test out of the preferences: variant, state and sent statuses are read
 * from there each time, not cached in the object. Enrolment leads from None to Running, or
 * straight to the state that the pre-condition names. Complete and Reject work only from Running,
 * and so do status reports. A new state is stored before the listener hears of it.
 */
#include "analytics/splittests/Splittest.h"

#include <algorithm>
#include <sstream>

#include "core/logging/Logger.h"
#include "core/wiring/Shorthand.h"
#include "engine/math/Random.h"
#include "engine/reflection/Enum.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

platform::Preferences& Preferences() { return *platform::Current().preferences; }

}  // namespace

std::string Splittest::RandomChoice(const Names& options) {
  // An empty list throws std::out_of_range whatever index is drawn, so Variants must name at least
  // one.
  return options.at(engine::random::Range(0, static_cast<int>(options.size())));
}

std::string Splittest::Key(const std::string& suffix) const {
  // A test named "LevelUp" keeps its state under "__ab_levelup_state__". Names that differ only in
  // case would share their entries, and renaming a test cuts it off from what is stored.
  return "__ab_" + shorthand::Lower(name) + suffix + "__";
}

std::string Splittest::ToString() const {
  return engine::Format("{0} state={1}, variant={2}, statuses={3}", name, engine::EnumName(CurrentState()),
                        ActiveVariant(), Preferences().GetString(StatusKey()));
}

std::string Splittest::ActiveVariant() const { return Preferences().GetString(VariantKey()); }

void Splittest::SetActiveVariant(const std::string& variant) {
  Preferences().SetString(VariantKey(), variant);
}

int Splittest::ActiveVariantIndex() const {
  const Names variants = Variants();
  const auto found = std::ranges::find(variants, ActiveVariant());
  return found == variants.end() ? -1 : static_cast<int>(found - variants.begin());
}

Splittest::State Splittest::CurrentState() const {
  // The enum is stored as its number, so the order of State must not change: 1 has to stay Running
  // and 3 Complete.
  return static_cast<State>(Preferences().GetInt(StateKey()));
}

void Splittest::SetCurrentState(State state) { Preferences().SetInt(StateKey(), static_cast<int>(state)); }

// Only a test in state None can roll. A running one falls through both branches and keeps its
// variant, so this can be called at each start.
void Splittest::TryEnroll() {
  if (CurrentState() == State::Rejected || CurrentState() == State::Complete) {
    Logger::Log(name, "Split test is already complete");
  } else if (CurrentState() == State::None) {
    if (const State verdict = CheckPreCondition(); verdict == State::None) {
      DoEnroll();
    } else {
      Logger::Log(name, "Test not started because pre-condition not met ({0})", engine::EnumName(verdict));
      // The verdict is stored directly, without a call to the listener.
      SetCurrentState(verdict);
    }
  }
  Logger::Log("Splittest", "{0}={1}", name, ActiveVariant());
}

void Splittest::DoEnroll() {
  SetActiveVariant(Roll());
  SetCurrentState(State::Running);
  if (listener) listener->OnEnrolled(*this);
}

void Splittest::Complete() {
  if (!IsRunnig())
    return Logger::Error(name, "Try to complete splittest in invalid state {0}",
                         engine::EnumName(CurrentState()));
  Logger::Log(name, "Completed!");
  SetCurrentState(State::Complete);
  if (listener) listener->OnCompleted(*this);
}

void Splittest::Reject() {
  if (!IsRunnig())
    return Logger::Error(name, "Try to reject splittest in invalid state {0}",
                         engine::EnumName(CurrentState()));
  Logger::Log(name, "Rejected!");
  SetCurrentState(State::Rejected);
  if (listener) listener->OnRejected(*this);
}

void Splittest::Clear() {
  for (const std::string& key : {VariantKey(), StateKey(), StatusKey()}) Preferences().Delete(key);
}

Splittest::Names Splittest::SentStatuses() const {
  Names statuses;
  // The stored text "|start|purchased" splits into an empty entry, "start" and "purchased". The
  // bar added at the end makes even an empty text yield one entry.
  std::istringstream stored(Preferences().GetString(StatusKey()) + '|');
  for (std::string status; std::getline(stored, status, '|');) statuses.push_back(status);
  return statuses;
}

void Splittest::AddSentStatus(const std::string& status) {
  Preferences().SetString(StatusKey(), Preferences().GetString(StatusKey()) + '|' + status);
}

void Splittest::ChangeStatus(const std::string& status, bool complete, const EventParameters& extras) {
  // A test that isn't running never counts as a repeat, so the call goes on to ForceChangeStatus,
  // which logs the invalid state.
  const bool repeat =
      IsRunnig() && !AllowDuplicatedStatus() && std::ranges::count(SentStatuses(), status) > 0;
  if (!repeat) ForceChangeStatus(status, complete, extras);
}

void Splittest::ForceChangeStatus(const std::string& status, bool complete, const EventParameters& extras) {
  if (!IsRunnig())
    return Logger::Error(name, "Try to change status ({0}) in invalid state {1}", status,
                         engine::EnumName(CurrentState()));
  // A forced status skips the check for repeats but is still recorded, so a later ChangeStatus
  // with the same one is dropped.
  if (!AllowDuplicatedStatus()) AddSentStatus(status);
  if (listener) listener->OnStatusChanged(*this, status, extras);
  // Completing comes last, so the listener hears of the status before the completion.
  if (complete) Complete();
}

void Splittest::ChangeMetric(const std::string& metric, const std::string& conversion) {
  // The forced form lets one conversion be reported for several metrics.
  ForceChangeStatus(conversion, false, {{"Conversion_Metrics", metric}});
}
