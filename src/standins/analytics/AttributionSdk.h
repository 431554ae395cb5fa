#pragma once

#include <string>
#include <utility>
#include <vector>

namespace standins {

/// Hears where an installation, or one opening of the game, came from. Must also be an engine::Object.
class IConversionDataReceiver {
public:
  virtual ~IConversionDataReceiver() = default;

  virtual void OnConversionDataSuccess(const std::string& json) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& json) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Stands in for the attribution SDK. It sends nothing, logs its calls and always answers.
class AttributionSdk {
public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  /// The game's key at the attribution service, from the settings. Never log it.
  static std::string DevKey();
  /// The id of this installation.
  static std::string DeviceId();

  /// Each client initialises with a receiver of its own, which hears `conversionData` a frame after `Start`.
  static void Initialize(const std::string& devKey, const std::string& appId,
                         IConversionDataReceiver& receiver);
  static void Start();

  static void SetDebugLogging(bool enabled);
  static void SendEvent(const std::string& name, const Parameters& parameters);
  /// The SDK's own log, which is silent unless debug logging is on.
  static void Log(const std::string& tag, const std::string& text);

  /// What the service would say of this installation; when empty, the receivers hear of a failure.
  static inline std::string conversionData = R"({"af_status":"Organic"})";
};

}  // namespace standins
