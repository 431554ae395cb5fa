/*
 * Turns SDL events into the game's own input events, one at most for each, and drops those that
 * mean nothing to it. Positions from the mouse and from touch arrive in different units, and both
 * leave as pixels from the bottom left. Only touch needs memory between calls: a finger gets a
 * number when it goes down and keeps it until it goes up, so events must be passed in the order
 * they came.
 */
#include "platform/InputTranslator.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    default: return Key::None;
  }
}

std::optional<InputEvent> Keystroke(const SDL_KeyboardEvent& event) {
  // Paste is caught before KeyOf, which knows no letters and would drop it. Typed letters arrive
  // as SDL_TEXTINPUT instead. An unreadable clipboard gives an empty text.
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    return InputEvent{.kind = Kind::Text, .text = pasted ? pasted.get() : ""};
  }
  const Key key = KeyOf(event.keysym.sym);
  // A held Escape would close one popup after another.
  if (key == Key::None || (key == Key::Back && event.repeat)) return std::nullopt;
  return InputEvent{.kind = Kind::Key, .key = key};
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, const Screen& screen,
                                                     float pixelsPerPoint) {
  // SDL measures the mouse in points from the top. At 2 pixels a point on a screen 1600 pixels
  // high, y = 100 becomes 1600 - 200 = 1400.
  const auto mouse = [&](Kind kind, int x, int y) {
    return InputEvent{.kind = kind,
                      .x = static_cast<float>(x) * pixelsPerPoint,
                      .y = static_cast<float>(screen.height) - static_cast<float>(y) * pixelsPerPoint};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped, as an InputEvent has no field to tell them apart.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION: return mouse(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return Touch(event, screen);
    case SDL_KEYDOWN: return Keystroke(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> InputTranslator::Touch(const SDL_Event& event, const Screen& screen) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // Only a touch screen counts. A finger on a trackpad gets no number, so its later moves and its
  // lift are dropped below as well.
  if (event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
    // Takes the lowest free number: with 0 and 1 down, lifting 0 lets the next finger be 0 again,
    // while 1 keeps its own.
    int free = 0;
    while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == free; })) ++free;
    fingers[touch.fingerId] = free;
  }
  const auto finger = fingers.find(touch.fingerId);
  if (finger == fingers.end()) return std::nullopt;
  // Touch positions run from 0 to 1 from the top left, so no pixelsPerPoint is needed: y = 0.25 on
  // a height of 2000 gives 1500.
  InputEvent input{.kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown : Kind::PointerMove,
                   .x = touch.x * static_cast<float>(screen.width),
                   .y = (1 - touch.y) * static_cast<float>(screen.height),
                   .finger = finger->second};
  if (event.type == SDL_FINGERUP) {
    input.kind = Kind::PointerUp;
    // The number is already copied into `input`, so the lift still reports it while freeing it for
    // the next finger.
    fingers.erase(finger);
  }
  return input;
}

}  // namespace platform
