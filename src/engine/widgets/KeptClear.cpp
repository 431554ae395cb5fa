/*
 * Collects the screen rectangles that enabled areas take up at the moment of asking. Areas join a
 * roster while enabled, and Shown walks it, letting each add its own frame or one rectangle for
 * each child. Nothing is cached, so moves and fades show in the next call.
 */
#include "engine/widgets/KeptClear.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

void Include(Rect& reach, const Rect& rect) {
  if (IsEmpty(rect)) return;
  // An empty `reach` is replaced, not merged, so that its own corners do not stretch the result.
  reach = IsEmpty(reach) ? rect : Rect{glm::min(reach.min, rect.min), glm::max(reach.max, rect.max)};
}

/// Grows `reach` to take each image and text that the object and those below it show.
void Reach(SceneObject& object, Rect& reach) {
  // A group faded to nothing hides the whole branch, whereas a clear graphic below drops just its
  // own rectangle and its children still count.
  if (const auto* group = object.Get<Group>(); group && group->IsEnabled() && group->Alpha() <= 0) return;
  if (const auto* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
    Include(reach, graphic->GetFrame().ScreenRect());
  }
  for (const auto& child : object.Children()) {
    if (child->ActiveSelf()) Reach(*child, reach);
  }
}

}  // namespace

void KeptClear::Register(Registry& types) {
  types.Class<KeptClear, Component>("engine.KeptClear").Field("items", &KeptClear::items);
}

std::vector<Rect> KeptClear::Shown() {
  std::vector<Rect> shown;
  for (const KeptClear* area : Roster<KeptClear>::All()) area->Collect(shown);
  return shown;
}

void KeptClear::OnEnable() { Roster<KeptClear>::Join(this); }

void KeptClear::OnDisable() { Roster<KeptClear>::Leave(this); }

void KeptClear::Collect(std::vector<Rect>& into) const {
  SceneObject& self = Owner();
  if (!items) {
    auto* frame = self.Get<Frame>();
    const Rect rect = frame ? frame->ScreenRect() : Rect();
    if (!IsEmpty(rect)) into.push_back(rect);
    return;
  }
  for (const auto& item : self.Children()) {
    Rect reach;
    // Reach does not test the object it is given, so the caller checks that it is active.
    if (item->ActiveSelf()) Reach(*item, reach);
    if (!IsEmpty(reach)) into.push_back(reach);
  }
}

}  // namespace engine
