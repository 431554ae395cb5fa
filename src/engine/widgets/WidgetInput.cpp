/*
 * Finds the object under a pointer and turns raw input events into calls on its handlers. ObjectAt
 * picks the frontmost object that stops the pointer, and NearestWith climbs from there to one that
 * listens. A press remembers two such objects, one for pointer calls and one for drags, until the
 * finger lifts. Keys and typed text go to the focused handler instead, wherever the pointer is.
 */
#include "engine/widgets/WidgetInput.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/Guarded.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Group.h"

namespace engine {
namespace {

/// Design units that a press may wander before it is a drag.
constexpr float dragThreshold = 9;

// Returns handles in a list of its own, so a callback may add, remove or destroy components while
// Send goes through it.
template <class Handler>
std::vector<Handle<Handler>> EnabledHandlers(const SceneObject& object) {
  std::vector<Handle<Handler>> handlers;
  for (const auto& component : object.Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && EnabledHandlers<Handler>(*object).empty()) object = object->Parent();
  // One enabled group that is not interactable, on the object found or anywhere above it, disarms
  // it. The climb does not go on to look for another handler.
  for (const SceneObject* above = object; above; above = above->Parent()) {
    const auto* group = above->Get<Group>();
    if (group && group->IsEnabled() && !group->Interactable()) return nullptr;
  }
  return object;
}

// The argument type is deduced from the method alone. Handles are tested just before each call,
// because an earlier handler may have destroyed a later one.
template <class Handler, class Argument>
void Send(SceneObject* object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
  if (!object) return;
  for (const Handle<Handler>& handler : EnabledHandlers<Handler>(*object)) {
    if (handler) Guarded([&] { (*handler.*method)(argument); });
  }
}

bool Stops(const SceneObject& object, const Mat3& transform, Vec2 canvasPoint) {
  auto* frame = object.Get<Frame>();
  // The upright bounds rule out most objects before the matrix is inverted; the exact test follows
  // in the object's own space.
  if (!frame || !BoundsOf(transform, frame->LocalRect()).Contains(canvasPoint)) return false;

  const Vec2 point = Apply(glm::inverse(transform), canvasPoint);
  auto* graphic = object.Get<Graphic>();
  // A graphic that blocks the pointer decides alone, by its own shape. Otherwise the frame's
  // rectangle counts, provided that the object has an enabled handler.
  if (graphic && graphic->IsEnabled() && graphic->BlocksPointer()) return graphic->Covers(point);
  return frame->LocalRect().Contains(point) &&
         !(EnabledHandlers<IPointerHandler>(object).empty() && EnabledHandlers<IDragHandler>(object).empty());
}

}  // namespace

WidgetInput& WidgetInput::Instance() {
  static WidgetInput instance;
  return instance;
}

SceneObject* WidgetInput::ObjectAt(Vec2 point) {
  const std::vector<Canvas*> canvases = Canvas::InOrder();
  SceneObject* frontmost = nullptr;
  // Canvases are searched from the front. Within one, objects are visited from back to front, so
  // the last match is the frontmost.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !frontmost; ++canvas) {
    const Vec2 canvasPoint = (*canvas)->GetFrame().FromScreen(point);
    (*canvas)->Visit([&](SceneObject& object, const Canvas::Surroundings& surroundings) {
      if (surroundings.blocksPointer && surroundings.clip.Contains(canvasPoint) &&
          Stops(object, surroundings.transform, canvasPoint)) {
        frontmost = &object;
      }
    });
  }
  return frontmost;
}

SceneObject* WidgetInput::HandlerAt(Vec2 point) { return NearestWith<IPointerHandler>(ObjectAt(point)); }

void WidgetInput::SetFocus(IFocusHandler* handler) {
  IFocusHandler* loser = std::exchange(focus, handler);
  // The new focus is already in place here, so a loser that asks for the focus or changes it works
  // with the current state.
  if (loser && loser != handler) Guarded([&] { loser->OnFocusLost(); });
}

void WidgetInput::Process(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  const Vec2 point{event.x, event.y};
  // While one finger holds a press, events from other fingers are dropped. A second down from the
  // same finger starts the press afresh.
  const bool pressing = press && press->finger == event.finger;
  switch (event.kind) {
    case Kind::PointerDown:
      if (!press || pressing) PointerDown(event.finger, point);
      break;
    case Kind::PointerMove:
      if (pressing) PointerMove(point);
      break;
    case Kind::PointerUp:
      if (pressing) PointerUp(point);
      break;
    case Kind::Wheel:
      Send(NearestWith<IDragHandler>(ObjectAt(point)), &IDragHandler::OnWheel, event.wheel);
      break;
    case Kind::Key:
      if (focus) Guarded([&] { focus->OnKey(event.key); });
      break;
    case Kind::Text:
      if (focus) Guarded([&] { focus->OnTyped(event.text); });
      break;
  }
}

void WidgetInput::PointerDown(int finger, Vec2 point) {
  SceneObject* hit = ObjectAt(point);
  const auto* focused = dynamic_cast<Component*>(focus.Get());
  // A press within the focused object keeps the focus; one elsewhere, or on nothing, ends it
  // before any handler hears of the press.
  if (focused && !(hit && hit->IsWithin(focused->Owner()))) SetFocus(nullptr);

  // The two can differ: on a button in a scrolling list, the button is pressed and the list is
  // dragged.
  press = {finger, {point, point}, NearestWith<IPointerHandler>(hit), NearestWith<IDragHandler>(hit)};
  Send(press->pressed, &IPointerHandler::OnPointerDown, press->pointer);
}

void WidgetInput::PointerMove(Vec2 point) {
  press->pointer.position = point;
  if (!press->dragged) return;
  if (!press->dragging) {
    // The threshold is scaled to screen pixels: at a scale of 2, a press may wander less than 18.
    if (glm::distance(point, press->pointer.pressPosition) < dragThreshold * Canvas::ScreenScale()) return;
    press->dragging = true;
    // When another object takes over the drag, the pressed one is released and forgotten, so no
    // click follows. An object that is both keeps its press.
    if (press->pressed.Get() != press->dragged.Get()) {
      Send(std::exchange(press->pressed, nullptr), &IPointerHandler::OnPointerUp, press->pointer);
    }
    Send(press->dragged, &IDragHandler::OnBeginDrag, press->pointer);
  }
  Send(press->dragged, &IDragHandler::OnDrag, press->pointer);
}

void WidgetInput::PointerUp(Vec2 point) {
  // The last position counts as a move, so a drag ends where the finger lifted, and a late jump
  // past the threshold can still prevent a click.
  PointerMove(point);
  // The press is cleared before the closing calls, so their handlers find none in progress.
  const Press ended = *std::exchange(press, std::nullopt);
  // Decided before OnPointerUp, whose handlers may move, hide or destroy what lies under the
  // point.
  const bool clicked = ended.pressed && HandlerAt(point) == ended.pressed.Get();
  Send(ended.pressed, &IPointerHandler::OnPointerUp, ended.pointer);
  if (clicked) Send(ended.pressed, &IPointerHandler::OnPointerClick, ended.pointer);
  if (ended.dragging) Send(ended.dragged, &IDragHandler::OnEndDrag, ended.pointer);
}

}  // namespace engine
