/*
 * Brings the SDK's parameters together from two sources: the asset supplies the bundle id and
 * queue size, the platform's settings file the secrets.
 */
#include "publisher_sdk/identity/TessalySDKSettings.h"

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace Tessaly::Sdk {

TessalySDKSettings TessalySDKSettings::Load() {
  // Here auto makes a copy, so the secrets written below do not end up in the loaded asset.
  auto settings =
      engine::Assets::Load<TessalySDKSettingsScriptableObject>("TessalySDKSettings").TessalySDKSettings;
  const platform::Settings& file = *platform::Current().settings;
  settings.ApplicationSecretProd = file.Text("telemetry.secret");
  settings.ApplicationSecretStage = file.Text("telemetry.stageSecret");
  return settings;
}

void TessalySDKSettingsScriptableObject::Register(engine::Registry& types) {
  using Record = Sdk::TessalySDKSettings;
  // The secrets are not registered as fields, since Load fills them in. Record is needed because
  // the member TessalySDKSettings hides the type of that name in this scope.
  types.Class<Record>("Tessaly.Sdk.TessalySDKSettings")
      .Field("ApplicationBundleId", &Record::ApplicationBundleId)
      .Field("EventQueueSize", &Record::EventQueueSize);
  types.Class<TessalySDKSettingsScriptableObject, Asset>("Tessaly.Sdk.TessalySDKSettingsScriptableObject")
      .Field("TessalySDKSettings", &TessalySDKSettingsScriptableObject::TessalySDKSettings);
}

}  // namespace Tessaly::Sdk
