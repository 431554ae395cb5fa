#pragma once

#include <memory>

#include "core/launch/ForceAppUpdater.h"
#include "engine/scene/World.h"

/// Loads the current city behind the launch scene, and lets it in once the services have started, consent
/// is settled and the version has been checked.
class Launcher : public engine::Component {
public:
  static constexpr int LaunchCountForGdpr = 3;

  static void Register(engine::Registry& types);

  bool ShouldLoadGame() const { return bootstraped && gdpr && updateChecked; }

private:
  void OnStart() override;
  void LoadScene();
  static bool NeedsConsent();

  void OnVersionChecked(Tessaly::ForceAppUpdater::ResultVersionValidation result);
  void OnUpdatePopupAccepted() { Settle(updateChecked); }
  void OnBootstraped();
  void OnGdprAccepted() { Settle(gdpr); }
  void Settle(bool& condition);

  std::shared_ptr<engine::SceneLoad> scene;
  bool updateChecked = false;
  bool bootstraped = false;
  bool gdpr = false;
  bool alwaysShowGdpr = false;  ///< Data may set it; `NeedsConsent` does not ask.
};
