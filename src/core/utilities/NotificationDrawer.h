#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Frame;
class Text;
}  // namespace engine

/// Slides messages down from above, one at a time. The panel is laid out in its hidden place.
class NotificationDrawer : public engine::Component {
public:
  static void Register(engine::Registry& types);
  static inline engine::Handle<NotificationDrawer> Current;

  void Show(const std::string& message);

private:
  void OnCreate() override { Current = this; }
  engine::Routine ShowWaiting();

  engine::Handle<engine::Frame> panel;
  engine::Handle<engine::Text> text;
  float animationDuration = 0.3f;
  float displayDuration = 2;
  std::deque<std::string> waiting;
  engine::RoutineHandle showing;
};
