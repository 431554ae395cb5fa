#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Starts every service, and raises `Bootstraped` when they are ready. It then stays for the whole process
/// to hear the plugin's messages, pauses and resumes.
class Bootstrap : public engine::Component {
public:
  static void Register(engine::Registry& types);
  static Bootstrap* Instance();

  /// "dialog:n" or "review"; anything else is ignored.
  void OnNativeMessage(const std::string& msg);

  // The plugin's debug switches

  void SetTapticRate(const std::string& seconds);
  void ShowFps() const { ShowOnDebugCanvas("FPS"); }
  void ShowAdsConsole() const { ShowOnDebugCanvas("AdsConsole"); }
  void GodIt() const {}

private:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

  /// Migrates the save of the game's first versions.
  static void ValidateData();
  void StartServices();
  static void ShowOnDebugCanvas(std::string_view componentType);

  bool telemetryReady = false;
};
