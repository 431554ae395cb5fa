#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// Updating from inside the game. No feature uses it yet.
class UpdateHandler : public engine::Component {
public:
  enum class Availability { None, Available, Immediate };
  using Callback = std::function<void(Availability)>;

  /// Creates the object that hears the plugin's answers; it outlives the scene.
  static UpdateHandler& Initialize();

  void CheckUpdate(Callback callback);
  void Update(int priority, Callback callback);

  void OnCheckUpdateResponse(const std::string& answer);
  void OnUpdateResponse(const std::string& answer);

private:
  void OnCreate() override;

  Callback onChecked;
  Callback onUpdated;
};
