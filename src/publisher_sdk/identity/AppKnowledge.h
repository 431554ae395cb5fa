#pragma once

#include <string>

#include "publisher_sdk/events/EventEnums.h"
#include "publisher_sdk/identity/TessalySDKSettings.h"
#include "publisher_sdk/json/JsonValue.h"

namespace Tessaly::Sdk {

/// What the SDK knows about the installation, this run and the player's progress.
class AppKnowledge {
public:
  static constexpr bool IsProduction = true;
  static constexpr const char* GooglePlay = "GooglePlay";
  static constexpr const char* AppStore = "AppStore";

  /// Counts a run. An empty store stands for the platform's own.
  AppKnowledge(TessalySDKSettings sdkSettings, const std::string& store);

  const TessalySDKSettings& SDKSettings() const { return settings; }
  const std::string& ApplicationSecret() const;
  const std::string& AppId() const { return settings.ApplicationBundleId; }
  const std::string& Store() const { return store; }
  std::string BundleVersion() const;
  std::string AppsFlyerId() const;

  /// The user's id: the first one that the server ever gave this installation.
  OptionalText TessalyId() const;
  void SetTessalyAndSessionIds(const std::string& tessalyId, std::string nodeId, std::string sessionId);

  bool NeedToTrackInstall() const;
  void NotifyInstallTracked();
  bool NeedToTrackUniquePurchase() const;
  void NotifyUniquePuTracked();

  /// Unlike a write to the fields, these last beyond the run.
  void SetLevel(int levelNumber, const std::string& levelName);
  void SetLevelNumber(int levelNumber);

  int ApplicationRunCount = 0;  ///< Earlier runs: 0 during the first.
  OptionalText NodeId;          ///< The session's event server; nothing while offline.
  OptionalText SessionId;
  int LevelNumber = 0;
  OptionalText LevelName;
  OptionalText ConfigCalver;
  bool IsDefaultConfig = false;
  Sdk::ConfigLoadType ConfigLoadType = Sdk::ConfigLoadType::None;

private:
  TessalySDKSettings settings;
  std::string store;
};

class IAppKnowledgeProvider {
public:
  virtual ~IAppKnowledgeProvider() = default;
  virtual Sdk::AppKnowledge& AppKnowledge() = 0;
};

}  // namespace Tessaly::Sdk
