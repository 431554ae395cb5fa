#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Keeps the loading screen up from the moment a city is left until the next one has been shown.
class SceneTransition : public engine::Component {
public:
  static void Register(engine::Registry& types);
  /// None when the game did not start from its launch scene.
  static SceneTransition* Instance();

  /// Ignored while loading.
  void LoadScene(std::string sceneName);
  bool Loading() const { return loading; }
  void SetLoading(bool value);

private:
  void OnCreate() override;
  void BecomeInstance();
  engine::Routine Load(std::string sceneName);

  static inline engine::Handle<SceneTransition> instance;

  engine::Handle<engine::SceneObject> visual;
  float minDuration = 2;  ///< Seconds of real time: game time stands still between cities.
  bool loading = false;
};
