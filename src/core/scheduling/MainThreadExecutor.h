#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Runs actions from other threads on the main one: one a frame, oldest first.
class MainThreadExecutor : public engine::Component {
public:
  static void Register(engine::Registry& types);
  /// The first one created; none before that.
  static MainThreadExecutor* Instance();

  /// From any thread. Actions wait for an executor to exist.
  static void Queue(std::function<void()> action);

private:
  void OnCreate() override;
  void OnUpdate() override;
};
