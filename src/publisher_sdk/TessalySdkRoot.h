#pragma once

#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "publisher_sdk/RoutineGroup.h"
#include "publisher_sdk/Tracker.h"
#include "publisher_sdk/session/NetworkManager.h"

namespace Tessaly::Sdk {

class AppsflyerListener;

/// The publisher's telemetry SDK: the one object that a game creates, starts and reports to.
class TessalySdkRoot final : public engine::Object, public Tracker {
public:
  static constexpr const char* VERSION = SdkVersion;

  /// Without settings it loads them; an empty store stands for the platform's own.
  TessalySdkRoot(const std::optional<Sdk::TessalySDKSettings>& settings, Text appsflyerDevKey,
                 Text appsflyerIosAppID, Text store);
  ~TessalySdkRoot() override;

  /// Returns at once; `IsInitialized` follows, online or offline. The arguments are the fall-backs for a
  /// configuration that cannot be downloaded.
  void Start(bool useDefaultConfig, bool useLastSavedConfig, OptionalText defaultConfig);
  void Stop();
  void Restart();

  bool IsInitialized() const { return network.Initialized(); }
  const Sdk::TessalySDKSettings& TessalySDKSettings() const { return knowledge.SDKSettings(); }
  Sdk::ApplicationCallbackListener& ApplicationCallbackListener() const;
  Network::NetworkManager& NetworkManager() { return network; }

  const OptionalText& Config() const { return network.ConfigLoader().Config(); }
  bool ConfigLoaded() const { return network.ConfigLoader().ConfigLoaded(); }
  /// Reports which configuration is in use. Throws when that is not a JSON object.
  void TrackConfigEvent();

  /// In this run; `Info` may instead be what an earlier run saved.
  bool IsAttributionReceived() const { return attributionReceived; }
  const std::optional<Attribution>& Info() const { return info; }
  void LoadAttributionFromJson();

  UtcTime StartServerTime;

  engine::Event<bool> OnInitialized;
  engine::Event<UtcTime> OnServerTimeReceived;
  engine::Event<const OptionalText&, ConfigLoadType> OnConfigLoaded;
  engine::Event<> OnConfigFailedToLoad;

private:
  void SendEvent(EventData event) override;
  void SendEventForced(EventData event) override;

  engine::Routine RunStart();
  engine::Routine TryTrackInstall();
  void OnReceivedAttribution(const Attribution& attribution);
  void OnApplicationFocus(bool hasFocus);
  void LogElapsed(Text what) const;

  engine::Handle<Sdk::ApplicationCallbackListener> lifecycle;
  engine::Handle<AppsflyerListener> attributionListener;
  Network::NetworkManager network;
  ConfigFallbacks fallbacks;
  std::optional<Attribution> info;
  bool attributionReceived = false;
  UtcTime focusGained = UtcNow();
  UtcTime focusLost = focusGained;
  double constructedAt = 0;  ///< When it was made, which the start and the configuration are timed from.
  RoutineGroup routines;
};

}  // namespace Tessaly::Sdk
