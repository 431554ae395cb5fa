#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Tessaly::Sdk {

/// Passes the application's lifecycle on to the parts of the SDK that are not components.
class ApplicationCallbackListener : public engine::Component {
public:
  static void Register(engine::Registry& types);

  engine::Event<bool> OnApplicationPaused;
  /// As on a phone, the game has the focus exactly while it is not paused.
  engine::Event<bool> OnApplicationFocusEvent;
  engine::Event<> OnApplicationQuitEvent;
  engine::Event<> OnDestroyEvent;

private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};

}  // namespace Tessaly::Sdk
