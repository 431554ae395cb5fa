#include "publisher_sdk/ApplicationCallbackListener.h"

#include "engine/reflection/Registry.h"

namespace Tessaly::Sdk {

void ApplicationCallbackListener::Register(engine::Registry& types) {
  types.Class<ApplicationCallbackListener, Component>("Tessaly.Sdk.ApplicationCallbackListener");
}

void ApplicationCallbackListener::OnApplicationPause(bool paused) {
  OnApplicationFocusEvent.Raise(!paused);
  OnApplicationPaused.Raise(paused);
}

// A kept object outlives every scene, so its end is the game's.
void ApplicationCallbackListener::OnDestroy() {
  OnApplicationQuitEvent.Raise();
  OnDestroyEvent.Raise();
}

}  // namespace Tessaly::Sdk
