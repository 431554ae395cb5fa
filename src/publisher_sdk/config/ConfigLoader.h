#pragma once

#include <string>

#include "publisher_sdk/RoutineGroup.h"
#include "publisher_sdk/events/EventEnums.h"
#include "publisher_sdk/requests/Addresses.h"
#include "publisher_sdk/requests/WebHelper.h"

namespace Tessaly::Sdk {

class TessalySdkRoot;

/// What the user's configuration is chosen by. Only `Attribution` is worth waiting for.
enum class AttributionLoadType { Device, Attribution };

/// What to use when no configuration can be downloaded.
struct ConfigFallbacks {
  bool useDefaultConfig = false;
  bool useLastSavedConfig = false;
  OptionalText defaultConfig;
};

/// Downloads the user's configuration, keeps a copy, and tells the root which one is in use.
class ConfigLoader {
public:
  /// Reads the saved copy and starts asking for the user's layer.
  ConfigLoader(TessalySdkRoot& root, int timeout, int reconnectTries);

  void Setup(const ConfigFallbacks& value) { fallbacks = value; }
  /// Ends when a configuration is in use or none can be had. Throws when a download cannot be saved.
  engine::Routine RequestConfig();
  static void SaveLoadedConfig(const std::string& text);

  const OptionalText& Config() const { return config; }
  const OptionalText& DefaultConfig() const { return fallbacks.defaultConfig; }
  bool ConfigLoaded() const { return loaded; }
  bool ConfigLoadingFinished() const { return finished; }
  Sdk::AttributionLoadType AttributionLoadType() const { return layer; }

private:
  engine::Routine RequestLayer();
  engine::Task<bool> TryEndpoints();
  engine::Task<bool> TryDownload();
  void FallBack();
  void Use(const OptionalText& text, ConfigLoadType loadType);

  TessalySdkRoot& root;
  const Addresses endpoints = AddressesOf("config");
  WebHelper webHelper;
  int reconnectTries;
  ConfigFallbacks fallbacks;
  OptionalText savedCopy;
  OptionalText config;
  bool loaded = false;
  bool finished = false;
  Sdk::AttributionLoadType layer = Sdk::AttributionLoadType::Attribution;
  RoutineGroup routines;
};

}  // namespace Tessaly::Sdk
