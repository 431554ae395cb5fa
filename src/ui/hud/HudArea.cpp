/*
 * Collects the screen rectangles of the areas now on the roster, which an area joins when enabled
 * and leaves when disabled.
 */
#include "ui/hud/HudArea.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Painter.h"

namespace {

void Add(const engine::SceneObject& object, std::vector<engine::Rect>& into) {
  auto* frame = object.Get<engine::Frame>();
  // Objects without a frame, inactive ones and empty rectangles add nothing, so callers get only
  // areas with a size.
  if (!frame || !object.IsActive()) return;
  const engine::Rect rect = frame->ScreenRect();
  if (!engine::IsEmpty(rect)) into.push_back(rect);
}

}  // namespace

void HudArea::Register(engine::Registry& types) {
  types.Class<HudArea, engine::Component>("HudArea").Field("items", &HudArea::items);
}

std::vector<engine::Rect> HudArea::Shown() {
  std::vector<engine::Rect> shown;
  for (const HudArea* area : engine::Roster<HudArea>::All()) area->Collect(shown);
  return shown;
}

void HudArea::OnEnable() { engine::Roster<HudArea>::Join(this); }

void HudArea::OnDisable() { engine::Roster<HudArea>::Leave(this); }

void HudArea::Collect(std::vector<engine::Rect>& into) const {
  if (!items) return Add(Owner(), into);
  // Goes one level deep: a direct child counts with its own frame, and its children are not
  // visited.
  for (const auto& item : Owner().Children()) Add(*item, into);
}
