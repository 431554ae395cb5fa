#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

/// What a player would find on the screen, for replays and tests.
namespace engine::survey {

struct Words {
  SceneObject* object = nullptr;
  std::string text;  ///< Without markup.
};

/// The texts that show on the screen, from the back to the front.
std::vector<Words> ReadableTexts();

/// The objects that would answer a tap.
std::vector<SceneObject*> TappableTargets();
/// The objects that take taps, whether or not a tap could reach them. Far cheaper than `TappableTargets`,
/// which hit-tests each.
std::vector<SceneObject*> TapHandlers();

/// A screen pixel at which a tap reaches the widget, or the button that it is a part of. None when it is
/// hidden, scrolled away, covered or disarmed by a group.
std::optional<Vec2> TapPoint(SceneObject& target);

}  // namespace engine::survey
