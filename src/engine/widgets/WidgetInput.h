#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace engine {

/// Takes the player's input to the widgets. One finger at a time works them.
class WidgetInput {
public:
  static WidgetInput& Instance();

  void Process(const platform::InputEvent& event);

  /// The frontmost object that stops the pointer at a screen pixel.
  static SceneObject* ObjectAt(Vec2 point);
  /// The object whose handlers would hear of a press at a screen pixel.
  static SceneObject* HandlerAt(Vec2 point);
  static bool IsOverInterface(Vec2 point) { return ObjectAt(point) != nullptr; }

  IFocusHandler* Focus() const { return focus; }
  void SetFocus(IFocusHandler* handler);

private:
  struct Press {
    int finger = 0;
    PointerEvent pointer;
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool dragging = false;
  };

  void PointerDown(int finger, Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);

  std::optional<Press> press;
  Handle<IFocusHandler> focus;
};

}  // namespace engine
