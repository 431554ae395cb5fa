#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "platform/InputEvent.h"

namespace engine {

/// The finger or mouse, in screen pixels with y up.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
};

/// A component that can be pressed. The pointer goes to the nearest object with enabled handlers at or above
/// what it hit; a handler's own frame, if it has one, can be hit too.
class IPointerHandler {
public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when the press turns into a drag of something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, when that happened over the same object.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// Whether a tap would do anything just now.
  virtual bool AnswersTaps() const { return true; }
};

/// A component that follows a press once it has moved a little.
class IDragHandler {
public:
  virtual ~IDragHandler() = default;

  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}
};

/// A component that can hold the focus, which it loses to a press outside its object.
class IFocusHandler {
public:
  virtual ~IFocusHandler() = default;

  virtual void OnKey(platform::Key) {}
  virtual void OnTyped(std::string_view /*text*/) {}
  virtual void OnFocusLost() {}
};

}  // namespace engine
