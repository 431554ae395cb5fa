#pragma once

#include "engine/scene/Component.h"

class BlockData;
class City;
class InputManager;
class TapProcessor;

/// The entry point of a city's scene: it boots the economy, once a process, and then shows the city.
class CityBootstrap : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnCreate() override;
  void OnDestroy() override;

  static void BootData();
  static void WakeupData();
  static void LoadData();
  static void LaunchData();
  void BootView();
  void CreateView();
  void ShowView();
  static void ReportLaunch();
  static void LogSplitTests();
  /// The first block that is not lit, else the last.
  static const BlockData& GetCurrentBlockData();

  static inline bool bootData = false;

  engine::Handle<City> city;
  engine::Handle<engine::SceneObject> uiRoot;
  engine::Handle<TapProcessor> tapProcessor;
  engine::Handle<InputManager> inputManager;
};
