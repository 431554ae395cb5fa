#include "publisher_sdk/Types.h"

#include "publisher_sdk/ApplicationCallbackListener.h"
#include "publisher_sdk/identity/AppsflyerListener.h"
#include "publisher_sdk/identity/TessalySDKSettings.h"

void RegisterPublisherSdkTypes(engine::Registry& types) {
  Tessaly::Sdk::ApplicationCallbackListener::Register(types);
  Tessaly::Sdk::AppsflyerListener::Register(types);
  Tessaly::Sdk::TessalySDKSettingsScriptableObject::Register(types);
}
