/*
 * Walks the canvases to list the texts that show and the objects that take taps, and searches for
 * a point where a tap would land. TappableTargets narrows the list of TapHandlers with TapPoint,
 * which asks WidgetInput, so the answer follows the same hit test as real input.
 */
#include "engine/widgets/Survey.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetInput.h"

namespace engine::survey {
namespace {

// Compares upright bounds, so a turned frame can count as shown when just a corner of its box
// meets the clip.
bool IsShown(Frame& frame, const Canvas::Surroundings& surroundings) {
  return surroundings.alpha > 0 &&
         !IsEmpty(Intersection(BoundsOf(surroundings.transform, frame.LocalRect()), surroundings.clip));
}

bool AnswersTaps(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* handler = dynamic_cast<IPointerHandler*>(component.get());
    return handler && component->IsActiveAndEnabled() && handler->AnswersTaps();
  });
}

}  // namespace

std::vector<Words> ReadableTexts() {
  std::vector<Words> found;
  for (Canvas* canvas : Canvas::InOrder()) {
    canvas->Visit([&](SceneObject& object, const Canvas::Surroundings& surroundings) {
      auto* text = object.Get<Text>();
      if (!text || !text->IsEnabled() || text->Alpha() <= 0 || !IsShown(text->GetFrame(), surroundings))
        return;
      if (std::string words = text->PlainText(); !words.empty()) found.push_back({&object, std::move(words)});
    });
  }
  return found;
}

std::vector<SceneObject*> TappableTargets() {
  std::vector<SceneObject*> found = TapHandlers();
  // One TapPoint call can take 15 hit tests, each of which walks canvases.
  std::erase_if(found, [](SceneObject* object) { return !TapPoint(*object); });
  return found;
}

std::vector<SceneObject*> TapHandlers() {
  std::vector<SceneObject*> found;
  for (Canvas* canvas : Canvas::InOrder()) {
    canvas->Visit([&](SceneObject& object, const Canvas::Surroundings&) {
      if (AnswersTaps(object)) found.push_back(&object);
    });
  }
  return found;
}

std::optional<Vec2> TapPoint(SceneObject& target) {
  auto* frame = target.IsActive() ? target.GetInChildren<Frame>() : nullptr;
  if (!frame) return {};
  const Rect rect = frame->ScreenRect();
  // A target with a handler must be the one that hears the tap; a child's handler in front of it
  // does not count. Without one, a relative will do: the label in a button is accepted because it
  // lies within the button.
  const bool hasHandler = target.Get<IPointerHandler>() != nullptr;

  // The middle first; then around it, for a target that is partly covered.
  for (float y : {0.5f, 0.85f, 0.15f, 0.97f, 0.03f}) {
    // The shares are of the screen rectangle: the middle row is tried first, then rows nearer to
    // the edges.
    for (float x : {0.5f, 0.15f, 0.85f}) {
      const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
      const SceneObject* handler = WidgetInput::HandlerAt(point);
      if (!handler) continue;
      if (hasHandler ? handler == &target : target.IsWithin(*handler) || handler->IsWithin(target))
        return point;
    }
  }
  return {};
}

}  // namespace engine::survey
