/*
 * Declares the static base that reports pass through: who can be addressed, how an event is sent,
 * which events go out once, and how time since the install is measured. A caller names its targets
 * with a `ClientFlags` mask, and the back-ends in `Clients()` are matched against it. `Initialize`
 * has to come first, since a back-end that is not ready drops what it is sent. Derived hooks reach
 * the shared one-time flags through the protected part. Text is formatted here in templates and
 * written by the private functions.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/EventParameters.h"
#include "engine/format/Format.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/store/Inventory.h"

namespace Pellum {
// Declared only, so that users of the hub need not include the back-ends.
class AbstractAnalytics;
}

/// The machinery behind `Analytics`: it starts the back-ends and hands each report to those that are
/// addressed and ready. Nothing is queued or retried.
class AnalyticsHub {
public:
  using Text = const std::string&;

  // Each named back-end has one bit, so masks can be combined. `Clients()` holds just Facebook,
  // Appsflyer, Firebase and GameAnalytics; the other bits currently reach nobody.
  enum class ClientFlags {
    None = 0,
    Facebook = 1,
    Firebase = 2,
    GameAnalytics = 4,
    Tenjin = 8,
    Appsflyer = 16,
    Tz = 32,
    Adjust = 64,
    DevToDev = 128,
    OrvoGame = 256,
    // Covers all 16 low bits, so a new flag up to 0x8000 is included without a change here.
    All = 0xffff,
    // Inside the list the values are still plain integers, so `~` and `&` work without a cast.
    // Outside, only `|` is defined for the type.
    AllButTenjin = All & ~Tenjin,
    // 0xffff less 64 and 16 is 0xffaf.
    AllButAdjustAndAppsflyer = All & ~(Adjust | Appsflyer),
    AllButAdjustAndDevToDev = All & ~(Adjust | DevToDev),
  };
  friend constexpr ClientFlags operator|(ClientFlags a, ClientFlags b) {
    return static_cast<ClientFlags>(static_cast<int>(a) | static_cast<int>(b));
  }
  /// All but `Appsflyer`, `Adjust` and `DevToDev`.
  static constexpr auto DefaultAdFlags = static_cast<ClientFlags>(0xff2f);

  enum class ProgressStatus { None, Start, Fail, Complete };

  // Up to three parts name a place in the game. A part that does not apply is `nullopt`, which
  // differs from an empty string.
  class IProgress {
  public:
    virtual ~IProgress() = default;
    virtual std::optional<std::string> Progress01() const = 0;
    virtual std::optional<std::string> Progress02() const = 0;
    virtual std::optional<std::string> Progress03() const = 0;
  };

  class ILevel : public IProgress {
  public:
    virtual std::string AnalyticsID() const = 0;
  };

  // Defined in headers of their own. Code that uses the names or the flags must include those as
  // well.
  struct Names;
  class HasSentCachedValue;

  // Owns its back-end, so it can be moved but not copied. `flag` should be a single bit, since
  // `GetClient` compares it for equality.
  struct Client {
    ClientFlags flag;
    std::unique_ptr<Pellum::AbstractAnalytics> backEnd;
  };

  /// `callback` runs when every back-end outside `except` has started.
  static void Initialize(bool update, std::function<void()> callback, ClientFlags except = ClientFlags::None);
  // Turns true after the callback of `Initialize` has run.
  static bool IsInitialized();
  static void OnApplicationPause();
  static void OnApplicationResume();
  static void GrantGdpr();
  static void RevokeGdpr();

  // The list lives as long as the program, and the pointers from `GetClient` stay owned by it:
  // don't delete them.
  static const std::vector<Client>& Clients();
  static Pellum::AbstractAnalytics* GetClient(ClientFlags flag);
  template <class T>
  static T* GetClient() {
    for (const Client& client : Clients()) {
      // Picks the first back-end that is a `T`, in the order of `Clients()`, or null if none is.
      // The calling file must include the full definitions of `T` and `AbstractAnalytics` for the
      // cast to compile.
      if (auto* found = dynamic_cast<T*>(client.backEnd.get())) return found;
    }
    return nullptr;
  }

  // Reports

  static void LogEvent(ClientFlags mask, Text name, std::optional<float> value = {},
                       const EventParameters& params = {});
  // The forms without a mask address `All`.
  static void LogEvent(Text name, std::optional<float> value = {}, const EventParameters& params = {});
  static void LogEvent(ClientFlags mask, Text name, Text key, Text value);
  static void LogEvent(Text name, Text key, Text value);
  static void LogEvent(ClientFlags mask, Text name, Text label);
  static void LogPurchased(ClientFlags mask, Text name, const Inventory::Product& product);
  static void LogEarnCurrency(ClientFlags mask, Text name, Text id, Text currency, int amount, Text context,
                              const EventParameters& extras = {});
  static void LogSpendCurrency(ClientFlags mask, Text name, Text id, Text currency, int amount, Text context,
                               const EventParameters& extras = {});
  static void LogProgress(ProgressStatus status, const IProgress& progress, std::optional<int> score = {});

  // Once an install. An event counts as sent even when no back-end was ready for it.

  static bool HasSentEvent(Text name);
  // Marks without sending. Called on its own, it keeps `LogEventUnique` from ever sending that
  // event on this install.
  static void SetHasSentEvent(Text name);
  static void LogEventUnique(ClientFlags mask, Text name);
  static void LogEventUniqueWhen(Text name, bool condition, ClientFlags mask = ClientFlags::All);
  // This form asks and sets the flag it is given instead of going through `HasSentEvent`, which
  // suits checks made often, such as on each tap.
  static void LogEventUniqueWhen(Text name, bool condition, HasSentCachedValue& flag,
                                 ClientFlags mask = ClientFlags::All);

  // Time since the install, which is fixed by the first of these to be read

  static std::int64_t InstallTimeTicks();
  static std::int64_t InstallTimeDays();
  /// Calendar days; the install day is 1.
  static std::int64_t Days();
  /// Whole periods of 24 hours.
  static int DaysSinceInstall();
  static float HoursSinceInstall();
  // Measured in hours, not by the calendar: after an install at 23:00 it holds until 23:00 the
  // next day, although `Days()` is 2 from midnight. Exactly 24 hours still counts.
  static bool IsDayZero() { return HoursSinceInstall() <= 24; }
  /// Grows only at a pause.
  static float TimePlayedSeconds();
  // Replaces the stored total; it does not add to it.
  static void SetTimePlayedSeconds(float seconds);
  /// With the sitting that is under way, for the player to read.
  static double TimePlayedSecondsUntilNow();

  // Common parameters

  static EventParameters BasicExtras();
  static EventParameters ExtraParams(Text placement, Text rewardType, int rewardAmount);
  static EventParameters ExtraParams(Text placement, Mediation::RewardType rewardType, int rewardAmount);
  /// The current city's index; 0 before there is one.
  static int City();

  // Level tracking, which this game does not use

  static void OnLevelStarted(Text levelId, const EventParameters& params, ClientFlags mask);
  static void OnLevelInterupted(Text levelId, const EventParameters& params, ClientFlags mask);
  static void OnLevelFailed(Text levelId, const EventParameters& params, ClientFlags mask);
  static void OnLevelPassed(Text levelId, const EventParameters& params, ClientFlags mask);
  static void OnLevelStarted(const ILevel& level, const EventParameters& params, ClientFlags mask);
  static void OnLevelInterupted(const ILevel& level, const EventParameters& params, ClientFlags mask);
  static void OnLevelFailed(const ILevel& level, const EventParameters& params, ClientFlags mask);
  static void OnLevelPassed(const ILevel& level, const EventParameters& params, ClientFlags mask);

  // Arguments are placed by index, as in "{0}". The formatting is a template and must stay in the
  // header, while the writing does not, so the platform's log is not needed here.
  static void Log(std::string_view tag, std::string_view format = {}, const auto&... args) {
    WriteLog(tag, engine::Format(format, args...));
  }
  static void Error(std::string_view tag, std::string_view format, const auto&... args) {
    WriteError(tag, engine::Format(format, args...));
  }

protected:
  static void CheckSendOpenPark();

  // One shared instance for each event, tied to its name where it is defined. An incomplete type
  // is enough for this declaration.
  static HasSentCachedValue HardSpent50;
  static HasSentCachedValue HardSpent200;
  static HasSentCachedValue Tap500;
  static HasSentCachedValue Tap3000;

private:
  static void WriteLog(std::string_view tag, Text text);
  static void WriteError(std::string_view tag, Text text);
  static void Update(float seconds);
  // Called for its side effect: reading the install time stores it if there is none.
  static void SaveInstallTimeIfNeeded() { InstallTimeTicks(); }
  static void OnAnalyticsReady();
  static void CheckSendMilestone20m();
  static void LogPlayTimeBasedEvents();
  static void LogLevel(Text name, Text levelId, std::optional<float> value, const EventParameters& params,
                       ClientFlags mask);
  static void LogLevelStart(Text levelId, const EventParameters& params, ClientFlags mask);
  static void LogLevelInterupted(Text levelId, const EventParameters& params, ClientFlags mask);
  static void LogLevelFailed(Text levelId, const EventParameters& params, ClientFlags mask);
  static void LogLevelAchieved(Text levelId, float playTime, const EventParameters& params, ClientFlags mask);
  static void StopTracking(std::string_view tag, Text levelId);
};
