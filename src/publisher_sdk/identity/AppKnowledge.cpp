/*
 * Keeps what must outlast a run in the platform's preferences and the rest in plain fields. The
 * constructor reads the saved values and counts the run; later setters update the field and the
 * preferences together. Preferences are reached through the current platform on every call, so
 * that must be set up before an object is made.
 */
#include "publisher_sdk/identity/AppKnowledge.h"

#include <utility>

#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Version.h"
#include "standins/analytics/AttributionSdk.h"

namespace Tessaly::Sdk {
namespace {

// Installations already hold values under these keys. Renaming one would lose the user's id or
// progress, or report an install again.
constexpr const char* RunCounterKey = "TessalySDK_ApplicationRunCounter";
constexpr const char* TessalyIdKey = "TessalySDK_TessalyId";
constexpr const char* InstallKey = "TessalySDK_TrackInstall";
constexpr const char* UniquePurchaseKey = "TessalySDK_UniquePu";
constexpr const char* LevelKey = "TessalySDK_LastSavedLevel";
constexpr const char* LevelNameKey = "TessalySDK_LastSavedLevelName";

platform::Preferences& Preferences() { return *platform::Current().preferences; }

// Tells a key never saved, which gives nothing, from a saved empty text.
OptionalText ReadText(const char* key) {
  return Preferences().Has(key) ? OptionalText(Preferences().GetString(key)) : std::nullopt;
}

void SaveInt(const char* key, int value) {
  Preferences().SetInt(key, value);
  Preferences().Save();
}

}  // namespace

AppKnowledge::AppKnowledge(TessalySDKSettings sdkSettings, const std::string& store)
    : ApplicationRunCount(Preferences().GetInt(RunCounterKey)),
      LevelNumber(Preferences().GetInt(LevelKey)),
      LevelName(ReadText(LevelNameKey)),
      settings(std::move(sdkSettings)),
      store(store.empty() ? GooglePlay : store) {
  // Runs after the field has taken the old count: the first run keeps 0 and stores 1, the second
  // keeps 1 and stores 2.
  SaveInt(RunCounterKey, ApplicationRunCount + 1);
}

const std::string& AppKnowledge::ApplicationSecret() const {
  return IsProduction ? settings.ApplicationSecretProd : settings.ApplicationSecretStage;
}

std::string AppKnowledge::BundleVersion() const { return std::string(platform::Version()); }

std::string AppKnowledge::AppsFlyerId() const { return standins::AttributionSdk::DeviceId(); }

OptionalText AppKnowledge::TessalyId() const { return ReadText(TessalyIdKey); }

void AppKnowledge::SetTessalyAndSessionIds(const std::string& tessalyId, std::string nodeId,
                                           std::string sessionId) {
  // A later id from the server is ignored once one is saved. The node and session ids are replaced
  // each time and are not written to the preferences.
  if (!Preferences().Has(TessalyIdKey)) {
    Preferences().SetString(TessalyIdKey, tessalyId);
    Preferences().Save();
  }
  NodeId = std::move(nodeId);
  SessionId = std::move(sessionId);
}

// Only a stored 1 means tracked; a missing key counts as not yet tracked.
bool AppKnowledge::NeedToTrackInstall() const { return Preferences().GetInt(InstallKey) != 1; }

void AppKnowledge::NotifyInstallTracked() { SaveInt(InstallKey, 1); }

bool AppKnowledge::NeedToTrackUniquePurchase() const { return Preferences().GetInt(UniquePurchaseKey) != 1; }

void AppKnowledge::NotifyUniquePuTracked() { SaveInt(UniquePurchaseKey, 1); }

void AppKnowledge::SetLevel(int levelNumber, const std::string& levelName) {
  LevelName = levelName;
  Preferences().SetString(LevelNameKey, levelName);
  // Must come after the name is set, because its single Save then writes both name and number.
  SetLevelNumber(levelNumber);
}

void AppKnowledge::SetLevelNumber(int levelNumber) {
  LevelNumber = levelNumber;
  SaveInt(LevelKey, levelNumber);
}

}  // namespace Tessaly::Sdk
