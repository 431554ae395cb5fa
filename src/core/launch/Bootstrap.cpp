/*
 * Brings the services up in a fixed order and then relays pauses, resumes and plugin messages to
 * them. `OnStart` migrates an old save before the settings are initialised, then starts the
 * services, some of which finish later through callbacks. `Bootstraped` goes out when both
 * analytics and telemetry have reported, in whichever order they do so. `telemetryReady` is the
 * flag that joins the two.
 */
#include "core/launch/Bootstrap.h"

#include "analytics/backends/SoomlaHelper.h"
#include "analytics/hub/Analytics.h"
#include "analytics/telemetry/SegmentationHelper.h"
#include "analytics/telemetry/TessalyController.h"
#include "core/config/GlobalConfig.h"
#include "core/config/LifecycleHelper.h"
#include "core/device/Utils.h"
#include "core/events/EventDispatcher.h"
#include "core/logging/Logger.h"
#include "core/notifications/NotificationHelper.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Extensions.h"
#include "core/scheduling/MainThreadExecutor.h"
#include "core/storage/LegacyDataStorages.h"
#include "core/time/TimeController.h"
#include "economy/skins/SkinManager.h"
#include "engine/format/Parse.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "monetisation/store/Store.h"
#include "standins/plugin/Plugin.h"

namespace {

// Set by the first `OnStart` to get that far, so `Instance()` gives null before then.
engine::Handle<Bootstrap> instance;

}  // namespace

void Bootstrap::Register(engine::Registry& types) {
  types.Class<Bootstrap, engine::Component>("Bootstrap")
      .Order(-100)  // The launcher needs this launch counted, and the old save migrated.
      .Property("Instance", &Instance)
      .Method("OnNativeMessage", &Bootstrap::OnNativeMessage)
      .Method("SetTapticRate", &Bootstrap::SetTapticRate)
      .Method("ShowFps", &Bootstrap::ShowFps)
      .Method("ShowAdsConsole", &Bootstrap::ShowAdsConsole)
      .Method("GodIt", &Bootstrap::GodIt);
}

Bootstrap* Bootstrap::Instance() { return instance; }

void Bootstrap::OnStart() {
  Logger::ThreadLog("Bootstraping {0}-{1}", Utils::GetAppVersionName(), Utils::GetAppVersionCode());
  // Must come before `Initialize`, so that the settings start from the migrated profile.
  ValidateData();
  Pellum::Settings::Initialize();
  Pellum::TimeController::Instance().Synchronize();
  StartServices();

  // The first Bootstrap stays across scenes. A later one destroys its object here, before
  // subscribing, so a plugin message isn't handled twice.
  if (instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
  standins::Plugin::Instance().OnMessage.Subscribe(this, &Bootstrap::OnNativeMessage);
  GlobalConfig::Instance();
  Store::Initialize();
}

void Bootstrap::ValidateData() {
  // With no old save waiting, nothing is opened or written. Otherwise the save comes last, after
  // both the profile and the skins have been taken over.
  if (!JsonDataStorage::AwaitsMigration()) return;
  try {
    JsonDataStorage legacy(FileUtils::GetDocumentPath(JsonDataStorage::FileName));
    legacy.CopyProfileTo(Pellum::Settings::DataStorage());
    SkinManager::Instance().MigrateData(legacy);
    Pellum::Settings::DataStorage().Save();
  } catch (const std::exception& error) {
    // The launch must go on. What was copied is in memory, and goes out with the next save.
    Logger::Error<Bootstrap>("Migration failed: {0}", error.what());
  }
}

void Bootstrap::StartServices() {
  // Holds an action back until `telemetryReady` is true. It captures a bare `this`, so a late
  // callback must check `self` before calling it.
  const auto onceTelemetryIsReady = [this](Extensions::Action action) {
    Extensions::WaitUntil(
        *this, [this] { return telemetryReady; }, std::move(action));
  };
  // The services may answer after this object is gone. The handle lets their callbacks notice
  // that, where a bare pointer would dangle.
  const engine::Handle<Bootstrap> self = this;

  TessalyController::Instance()->Initialize([self] {
    if (self) self->telemetryReady = true;
  });
  // Segmentation chooses the ad unit, and only then is the first video loaded.
  Mediation::Initialize(!SegmentationHelper::Enable());
  // Analytics being ready is only half of the condition: the event still waits for telemetry, and
  // is then queued on the main thread's executor.
  Analytics::Initialize(false, [self, onceTelemetryIsReady] {
    Logger::Log<Bootstrap>("Analytics Initialized");
    if (!self) return;
    onceTelemetryIsReady([] {
      TimerLogger::Log("Bootstrap: Boostraped");
      MainThreadExecutor::Queue([] { EventDispatcher::Instance().Dispatch(Pellum::EventType::Bootstraped); });
    });
  });
  // The first launch leaves notifications unregistered; they are registered from launch 2 on.
  if (Pellum::Settings::LaunchCount() >= 2) NotificationHelper::Register();
  if (SegmentationHelper::Enable()) onceTelemetryIsReady([] { SegmentationHelper::Instance().Setup(); });
  SoomlaHelper::Initialize();
}

// Notifications are scheduled on leaving and cleared on return. `LifecycleHelper` goes first on a
// pause and last on a resume.
void Bootstrap::OnApplicationPause(bool paused) {
  if (paused) {
    platform::log::Info("Bootstrap: Application Paused");
    LifecycleHelper::OnPaused();
    Analytics::OnApplicationPause();
    NotificationHelper::ScheduleNotifications();
  } else {
    platform::log::Info("Bootstrap: Application Resumed");
    Analytics::OnApplicationResume();
    NotificationHelper::ClearNotifications();
    LifecycleHelper::OnResumed();
  }
}

void Bootstrap::OnNativeMessage(const std::string& msg) {
  Logger::ThreadLog("OnNativeMessage({0})", msg);
  const std::size_t colon = msg.find(':');
  // Without a colon `substr` takes the whole text, so a bare "review" is recognised too.
  const std::string kind = msg.substr(0, colon);
  if (kind == "review") Pellum::Settings::SetAndroidRated(true);
  if (kind != "dialog") return;
  if (colon == std::string::npos) return Logger::Error<Bootstrap>("OnNativeMessage: invalid msg: {0}", msg);
  try {
    // "dialog:2" gives 2, and so does "dialog:2:more", since only the part up to the next colon is
    // parsed. Text that isn't a number is logged and reaches no dialog.
    const std::string rest = msg.substr(colon + 1);
    Utils::OnNativeDialogClicked(engine::Parse<int>(rest.substr(0, rest.find(':'))));
  } catch (const engine::FormatError& error) {
    Logger::Error<Bootstrap>("OnNativeMessage: {0}", error.what());
  }
}

void Bootstrap::SetTapticRate(const std::string& seconds) {
  Logger::Log<Bootstrap>("SetTapticRate({0})", seconds);
  // Text that doesn't parse leaves the present rate alone.
  if (const auto rate = engine::TryParse<double>(seconds)) GlobalConfig::Instance().TapticRate = *rate;
}

void Bootstrap::ShowOnDebugCanvas(std::string_view componentType) {
  for (auto* component : engine::World::Instance().FindAll<engine::Component>(engine::Search::All)) {
    // Compares the exact registered name, so a type derived from the wanted one isn't switched on.
    // Every match has its whole object activated.
    if (component->GetType().name == componentType) component->Owner().SetActive(true);
  }
}
