#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Tessaly::Sdk {

/// The SDK's fixed parameters.
struct TessalySDKSettings {
  /// The asset "TessalySDKSettings", with the secrets from the settings file.
  static TessalySDKSettings Load();

  std::string ApplicationSecretProd;
  std::string ApplicationSecretStage;
  std::string ApplicationBundleId;  ///< The game's id at the publisher.
  int EventQueueSize = 100;         ///< Events in a chunk, and in a batch.
};

/// The asset that holds the parameters that are no secret.
class TessalySDKSettingsScriptableObject : public engine::Asset {
public:
  static void Register(engine::Registry& types);

  Sdk::TessalySDKSettings TessalySDKSettings;
};

}  // namespace Tessaly::Sdk
