#pragma once

#include "engine/scene/Component.h"

/// The makers' layer over the game, which `harrowby --debug-tools` brings up. It outlives scenes.
class DebugCanvas : public engine::Component {
public:
  static void Register(engine::Registry& types);
  /// None in ordinary play.
  static DebugCanvas* Instance() { return instance; }
  static void Create();

  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }
  void ToggleQuality() const;
  void ToggleDebugPanel() const {}
  /// Logs how ten thousand rolls of the interstitial split test fall.
  static void TestInterSplit();

private:
  void OnCreate() override;

  static inline engine::Handle<DebugCanvas> instance;

  engine::Handle<engine::SceneObject> debugPanel;
};
