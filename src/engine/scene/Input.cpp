/*
 * Queues platform events and deals them out frame by frame, so that game code can poll keys and
 * one finger. Push fills `waiting`; BeginFrame moves events into `current` and derives the
 * finger's state from them.
 */
#include "engine/scene/Input.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

using Kind = platform::InputEvent::Kind;

std::deque<platform::InputEvent> waiting;
std::vector<platform::InputEvent> current;
Input::Pointer finger;

bool IsPress(const platform::InputEvent& event, platform::Key key) {
  return event.kind == Kind::Key && event.key == key;
}

}  // namespace

void Input::Push(platform::InputEvent event) {
  if (event.finger == 0) waiting.push_back(std::move(event));
}

std::span<const platform::InputEvent> Input::Events() { return current; }

const Input::Pointer& Input::Finger() { return finger; }

bool Input::KeyPressed(platform::Key key) {
  return std::ranges::any_of(current, [key](const auto& event) { return IsPress(event, key); });
}

void Input::ConsumeKey(platform::Key key) {
  for (auto& event : current) {
    // The event stays in the list without its key, so later KeyPressed calls in this frame miss
    // it.
    if (IsPress(event, key)) event.key = platform::Key::None;
  }
}

void Input::BeginFrame() {
  current.clear();
  finger.pressed = finger.released = false;
  const Vec2 before = finger.position;

  // Stops after one press, release or Back key, and leaves the rest for later frames. A tap queued
  // whole thus shows `pressed` in one frame and `released` in the next.
  while (!waiting.empty() && !finger.pressed && !finger.released && !KeyPressed(platform::Key::Back)) {
    // A drag must be seen as one before its release.
    if (waiting.front().kind == Kind::PointerUp && finger.position != before) break;
    const auto& event = current.emplace_back(std::move(waiting.front()));
    waiting.pop_front();
    if (event.kind == Kind::Key || event.kind == Kind::Text) continue;
    finger.position = {event.x, event.y};
    finger.pressed = event.kind == Kind::PointerDown;
    finger.released = event.kind == Kind::PointerUp && finger.held;
    finger.held = finger.pressed || (finger.held && !finger.released);
  }
  // A press jumps from wherever the last touch ended, which is no movement.
  finger.delta = finger.pressed ? Vec2(0) : finger.position - before;
}

}  // namespace engine
