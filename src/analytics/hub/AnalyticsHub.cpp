/*
 * Starts the back-ends, sends reports to them, and keeps the install time, the play time and the
 * marks of events already sent. `Initialize` begins a sitting, starts each back-end and completes
 * once the awaited ones have answered. Most reports pass through `ForEachReady`, which filters by
 * mask and readiness. A pause adds the sitting to the stored play time, and completion and later
 * resumes check that total against the milestones. The marks live in the preferences, so they
 * outlast a restart.
 */
#include "analytics/hub/AnalyticsHub.h"

#include <fmt/format.h>

#include "analytics/backends/BackEnds.h"
#include "analytics/hub/EventNames.h"
#include "analytics/hub/HasSentCachedValue.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Executor.h"
#include "core/storage/CityDataStorage.h"
#include "core/time/TimeUtils.h"
#include "economy/buildings/BuildingData.h"
#include "economy/cities/Cities.h"
#include "engine/reflection/Enum.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

using Flags = AnalyticsHub::ClientFlags;
using Pellum::AbstractAnalytics;
using Pellum::Settings;

// These keys are the identity of stored data. Changing one makes an existing install look new, or
// lets a milestone be sent a second time.
constexpr const char* InstallTimeKey = "AnalyticsInstallTime";
constexpr const char* TimePlayedKey = "AnalyticsTimePlayed";
constexpr const char* Milestone20mKey = "__analytics_milestone_20m__";
constexpr const char* OpenParkKey = "__analytics_open_park__";
// 1 | 4 | 16 = 21. Firebase, with bit 2, is left out.
constexpr Flags MilestoneFlags = Flags::Facebook | Flags::GameAnalytics | Flags::Appsflyer;

// Set at completion, not when `Initialize` is entered.
bool initialized = false;
// Stays 0 until `Initialize` or a resume sets it; the tests for more than 1 read that as no
// sitting yet.
double lastResumeSeconds = 0;

// Since the game last came to the front. A clock set back must not take play time away.
double SittingSeconds() {
  // Resumed at 1000, it gives 60 at 1060, and 0 if the clock now reads 990.
  return lastResumeSeconds > 1 ? std::max(TimeUtils::CurrentSeconds() - lastResumeSeconds, 0.0) : 0.0;
}

platform::Preferences& Preferences() { return *platform::Current().preferences; }

bool ReadFlag(const std::string& key) { return Pellum::ReadPreference(Settings::PrefsGetBool, key, false); }

// `None` addresses nobody. The mask 21 addresses Appsflyer, as 21 & 16 is 16, but not Firebase, as
// 21 & 2 is 0.
bool Addresses(Flags mask, Flags flag) { return (static_cast<int>(mask) & static_cast<int>(flag)) != 0; }

/// One that is not ready loses the report, with an error if `operation` is named.
void ForEachReady(Flags mask, std::string_view operation, const std::string& name, const auto& deliver) {
  for (const auto& [flag, backEnd] : AnalyticsHub::Clients()) {
    // A back-end outside the mask is skipped silently, even when an operation is named.
    if (!Addresses(mask, flag)) continue;
    if (backEnd->Ready()) {
      // Runs before this function returns, so callers may capture their arguments by reference.
      deliver(*backEnd);
    } else if (!operation.empty()) {
      platform::log::Error(
          engine::Format("Analytics.{0}({1}). {2} is not ready", operation, name, backEnd->Name()));
    }
  }
}

// `None` excludes nobody and yields all the names; `All` yields an empty list.
std::vector<std::string> ClientNames(Flags except) {
  std::vector<std::string> names;
  for (const auto& [flag, backEnd] : AnalyticsHub::Clients()) {
    if (!Addresses(except, flag)) names.push_back(backEnd->Name());
  }
  return names;
}

}  // namespace

AnalyticsHub::HasSentCachedValue AnalyticsHub::HardSpent50(Names::hardspend_50_d0);
AnalyticsHub::HasSentCachedValue AnalyticsHub::HardSpent200(Names::hardspend_200_d0);
AnalyticsHub::HasSentCachedValue AnalyticsHub::Tap500(Names::tap_500_d0);
AnalyticsHub::HasSentCachedValue AnalyticsHub::Tap3000(Names::tap_3000_d0);

const std::vector<AnalyticsHub::Client>& AnalyticsHub::Clients() {
  // Built on the first call and kept for the whole run. The order here is also the order in which
  // reports are delivered.
  static const std::vector<Client> clients = [] {
    std::vector<Client> all;
    // Added one by one because a `Client` owns its back-end and can't be copied, as an initializer
    // list would require.
    all.push_back({Flags::Facebook, std::make_unique<Pellum::FacebookAnalytics>()});
    all.push_back({Flags::Appsflyer, std::make_unique<Pellum::AppsflyerAnalytics>()});
    all.push_back({Flags::Firebase, std::make_unique<Pellum::FirebaseAnalytics>()});
    all.push_back({Flags::GameAnalytics, std::make_unique<Pellum::GAAnalytics>()});
    return all;
  }();
  return clients;
}

AbstractAnalytics* AnalyticsHub::GetClient(ClientFlags flag) {
  // Compares for equality, not by bit: a combined mask such as `Facebook | Firebase` finds
  // nothing, and so does a flag with no back-end, such as `Tenjin`.
  const auto found = std::ranges::find(Clients(), flag, &Client::flag);
  return found == Clients().end() ? nullptr : found->backEnd.get();
}

void AnalyticsHub::Initialize(bool update, std::function<void()> callback, ClientFlags except) {
  if (initialized) return platform::log::Error("Analytics already initialized");

  // Only these hold up completion. The excluded back-ends are started too.
  const std::vector<std::string> awaited = ClientNames(except);
  Log("Initialize", "Initializing {0} clients: {1}", awaited.size(),
      fmt::to_string(fmt::join(awaited, ", ")));
  // The first run fixes the install time here; later runs find it stored.
  SaveInstallTimeIfNeeded();
  // Opens the first sitting. Without it, play before the first resume would not be counted.
  lastResumeSeconds = TimeUtils::CurrentSeconds();
  Log("Analytics.Initialize", "[Day {0}] Initializing with {1} clients: {2}", Days(), Clients().size(),
      fmt::to_string(fmt::join(ClientNames(Flags::None), ", ")));

  const auto complete = [callback = std::move(callback)] {
    // The callback runs first, so within it `IsInitialized()` still returns false.
    if (callback) callback();
    initialized = true;
    OnAnalyticsReady();
    Log("Analytics", "Complete Initialize!");
  };
  // With nobody to wait for, no answer would ever trigger completion. The loop below can't trigger
  // it again, since `counts` is then false for each back-end.
  if (awaited.empty()) complete();

  // Shared, because a back-end may answer after this function has returned. Each handler holds its
  // own copy of the pointer to the one counter.
  const auto started = std::make_shared<std::size_t>(0);
  for (const Client& client : Clients()) {
    // `counts` is worked out now, for this client; the other captures are copies that stay valid
    // later.
    client.backEnd->Initialize([=, counts = !Addresses(except, client.flag)](AbstractAnalytics& backEnd) {
      if (!counts) return;
      Log("OnInitialized", "{0} initialized ({1}/{2})", backEnd.Name(), ++*started, awaited.size());
      // With nothing excluded, the fourth answer completes. Each awaited back-end must answer
      // exactly once: one that stays silent holds completion back, and a second answer would be
      // counted as another back-end's.
      if (*started == awaited.size()) complete();
    });
  }
  if (update) Executor::Instance().ScheduleRepeat(Update, 1, true);
}

bool AnalyticsHub::IsInitialized() { return initialized; }

void AnalyticsHub::OnAnalyticsReady() {
  // Runs at completion and on every later resume. That is harmless, as each event is guarded by
  // its own stored mark.
  CheckSendMilestone20m();
  LogPlayTimeBasedEvents();
}

void AnalyticsHub::OnApplicationPause() {
  if (lastResumeSeconds > 1) {
    // Taken once, so that the stored sum and the log line use the same figure. The starting point
    // is left as it is, so a resume must come before the next pause.
    const double played = SittingSeconds();
    SetTimePlayedSeconds(TimePlayedSeconds() + static_cast<float>(played));
    Logger::Log("Analytics", "Application active for {0} seconds. Accumulative time play {1}", played,
                TimePlayedSeconds());
  }
  // Comes after the play time is stored. Readiness is not checked here, nor in the other calls
  // that go straight to `Clients()`.
  for (const Client& client : Clients()) client.backEnd->OnApplicationPause();
}

void AnalyticsHub::OnApplicationResume() {
  lastResumeSeconds = TimeUtils::CurrentSeconds();
  for (const Client& client : Clients()) client.backEnd->OnApplicationResume();
  // Before completion there is nothing to do, since completion runs the same checks itself.
  if (initialized) OnAnalyticsReady();
}

void AnalyticsHub::GrantGdpr() {
  for (const Client& client : Clients()) client.backEnd->GrantGdpr();
}

void AnalyticsHub::RevokeGdpr() {
  for (const Client& client : Clients()) client.backEnd->RevokeGdpr();
}

void AnalyticsHub::CheckSendMilestone20m() {
  // 20 * 60 is 1200 seconds of stored play time. The sitting under way is not included, so the
  // milestone is found at the first check after the pause that passes it.
  if (ReadFlag(Milestone20mKey) || TimePlayedSeconds() < 20 * 60) return;
  Log("CheckSendMilestone20m", "Sending event...");
  LogEvent(MilestoneFlags, "milestone_20m");
  Settings::PrefsSetBool(Milestone20mKey, true);
}

void AnalyticsHub::CheckSendOpenPark() {
  if (ReadFlag(OpenParkKey)) return;
  Log("CheckSendOpenPark", "Sending event...");
  LogEvent(MilestoneFlags, "open_park");
  // Uses its own key, not the "analytics_" prefix of `SetHasSentEvent`, so
  // `HasSentEvent("open_park")` does not see it.
  Settings::PrefsSetBool(OpenParkKey, true);
}

void AnalyticsHub::LogPlayTimeBasedEvents() {
  // 5400 stored seconds make 90 minutes, which on day zero is enough for the first two events but
  // not for the third.
  const float minutes = TimePlayedSeconds() / 60;
  LogEventUniqueWhen(Names::time_30m_d0, minutes >= 30 && IsDayZero());
  LogEventUniqueWhen(Names::time_1h_d0, minutes >= 60 && IsDayZero());
  LogEventUniqueWhen(Names::time_2h_d0, minutes >= 120 && IsDayZero());
}

void AnalyticsHub::LogEvent(ClientFlags mask, Text name, std::optional<float> value,
                            const EventParameters& params) {
  // The name given here makes a back-end that is not ready show up as an error in the log.
  ForEachReady(mask, "LogEvent", name, [&](AbstractAnalytics& to) { to.LogEvent(name, value, params); });
}

void AnalyticsHub::LogEvent(Text name, std::optional<float> value, const EventParameters& params) {
  LogEvent(Flags::All, name, value, params);
}

void AnalyticsHub::LogEvent(ClientFlags mask, Text name, Text key, Text value) {
  // The pair becomes the only parameter, and no number is sent.
  LogEvent(mask, name, std::nullopt, {{key, value}});
}

void AnalyticsHub::LogEvent(Text name, Text key, Text value) { LogEvent(Flags::All, name, key, value); }

// After a mask, a third string is a label and goes to `LogLabel`. Without a mask, three strings
// mean name, key and value.
void AnalyticsHub::LogEvent(ClientFlags mask, Text name, Text label) {
  Log("Analytics.LogEvent", "({0}, {1})", name, label);
  ForEachReady(mask, "LogEvent", name, [&](AbstractAnalytics& to) { to.LogLabel(name, label); });
}

void AnalyticsHub::LogPurchased(ClientFlags mask, Text name, const Inventory::Product& product) {
  Log("Analytics.LogPurchased", "({0}, {1})", name, product.id);
  ForEachReady(mask, "LogPurchased", name,
               [&](AbstractAnalytics& to) { to.LogPurchased(name, product, {}); });
}

void AnalyticsHub::LogEarnCurrency(ClientFlags mask, Text name, Text id, Text currency, int amount,
                                   Text context, const EventParameters& extras) {
  Log("Analytics.LogEarnCurrency", "({0} ({1}), {2}={3}, {4})", name, id, currency, amount, extras);
  // The operation is left empty, so a back-end that is not ready is passed over without an error.
  // `LogSpendCurrency` does the same.
  ForEachReady(mask, {}, name, [&](AbstractAnalytics& to) {
    to.LogEarnCurrency({name, id, currency, amount, context, extras});
  });
}

void AnalyticsHub::LogSpendCurrency(ClientFlags mask, Text name, Text id, Text currency, int amount,
                                    Text context, const EventParameters& extras) {
  Log("Analytics.LogSpendCurrency", "({0} ({1}), {2}={3}, {4})", name, id, currency, amount, extras);
  ForEachReady(mask, {}, name, [&](AbstractAnalytics& to) {
    to.LogSpendCurrency({name, id, currency, amount, context, extras});
  });
}

void AnalyticsHub::LogProgress(ProgressStatus status, const IProgress& progress, std::optional<int> score) {
  // Takes no mask and does not ask whether a back-end is ready: each one gets the call.
  for (const Client& client : Clients()) client.backEnd->LogProgress(status, progress, score);
}

// "time_1h_d0" is stored under "analytics_time_1h_d0".
bool AnalyticsHub::HasSentEvent(Text name) { return ReadFlag("analytics_" + name); }

void AnalyticsHub::SetHasSentEvent(Text name) { Settings::PrefsSetBool("analytics_" + name, true); }

void AnalyticsHub::LogEventUnique(ClientFlags mask, Text name) { LogEventUniqueWhen(name, true, mask); }

void AnalyticsHub::LogEventUniqueWhen(Text name, bool condition, ClientFlags mask) {
  // The condition comes first, so the preferences are not read while it is false.
  if (!condition || HasSentEvent(name)) return;
  // Marked before sending, so a report that is cut short is lost rather than repeated.
  SetHasSentEvent(name);
  LogEvent(mask, name);
}

void AnalyticsHub::LogEventUniqueWhen(Text name, bool condition, HasSentCachedValue& flag, ClientFlags mask) {
  // Here `flag` decides, not `HasSentEvent`. Nothing checks that it belongs to `name`, so the
  // caller must pass a matching pair.
  if (!condition || flag.Value()) return;
  flag.SetValue(true);
  LogEvent(mask, name);
}

std::int64_t AnalyticsHub::InstallTimeTicks() {
  std::int64_t ticks = Settings::PrefsGetLong(InstallTimeKey, -1);
  // A missing value reads as -1, and 0 or less counts as missing too.
  if (ticks <= 0) {
    ticks = TimeUtils::CurrentTicks();
    Settings::PrefsSetLong(InstallTimeKey, ticks);
    // Written out at once, so that a crash soon after does not move the install to a later date.
    Preferences().Save();
  }
  return ticks;
}

std::int64_t AnalyticsHub::InstallTimeDays() { return InstallTimeTicks() / TimeSpan::TicksPerDay; }

// Counts midnights, not hours: installed at 23:00, the game is on day 2 at 01:00, while
// `DaysSinceInstall` still gives 0.
std::int64_t AnalyticsHub::Days() { return TimeUtils::CurrentDays() - InstallTimeDays() + 1; }

int AnalyticsHub::DaysSinceInstall() {
  // The division drops the remainder, so 47 hours give 1.
  return static_cast<int>((TimeUtils::CurrentTicks() - InstallTimeTicks()) / TimeSpan::TicksPerDay);
}

float AnalyticsHub::HoursSinceInstall() {
  return static_cast<float>(TimeUtils::TimespanHours(TimeUtils::CurrentTicks(), InstallTimeTicks()));
}

float AnalyticsHub::TimePlayedSeconds() { return Preferences().GetFloat(TimePlayedKey); }

// With 600 seconds stored and a resume 30 seconds ago, it gives 630 and stores nothing.
double AnalyticsHub::TimePlayedSecondsUntilNow() { return TimePlayedSeconds() + SittingSeconds(); }

void AnalyticsHub::SetTimePlayedSeconds(float seconds) { Preferences().SetFloat(TimePlayedKey, seconds); }

EventParameters AnalyticsHub::BasicExtras() {
  // Callers get an empty set, so their event still goes out, without these figures.
  if (!Cities::Ready()) {
    Error("BasicExtras", "Data not available");
    return {};
  }
  // Summed over all cities, not just the current one: 3 buildings in one city and 2 in another
  // give "Level" 5.
  std::ptrdiff_t everLit = 0;
  int opened = 0;
  for (const CityData* city : Cities::AllCities()) {
    everLit += std::ranges::count_if(city->Buildings(), &BuildingData::ReceivedDiamond);
    opened += city->DataStorage().Unlocked();
  }
  return {{"Level", std::to_string(everLit)},
          {"Prestige", std::to_string(Cities::PrestigeCount())},
          {"City", std::to_string(opened)}};
}

EventParameters AnalyticsHub::ExtraParams(Text placement, Text rewardType, int rewardAmount) {
  return {{"placement", placement}, {"rw_type", rewardType}, {"rw_amount", std::to_string(rewardAmount)}};
}

EventParameters AnalyticsHub::ExtraParams(Text placement, Mediation::RewardType rewardType,
                                          int rewardAmount) {
  return ExtraParams(placement, engine::EnumName(rewardType), rewardAmount);
}

// 0 is also a valid index, so the result can't tell the first city from no city yet.
int AnalyticsHub::City() { return Cities::Ready() ? Cities::Current().Index() : 0; }

void AnalyticsHub::WriteLog(std::string_view tag, Text text) {
  platform::log::Info(engine::Format("Analytics.{0}: {1}", tag, text));
}

void AnalyticsHub::WriteError(std::string_view tag, Text text) {
  // Adds no "Analytics." before the tag, unlike `WriteLog`.
  platform::log::Error(engine::Format("{0}: {1}", tag, text));
}
