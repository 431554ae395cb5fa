/*
 * Each late update looks up the target if it is not known yet, checks that it is what lies in
 * front at its own centre, moves over it when set to follow, and shows or hides the children by
 * the result.
 */
#include "ui/tutorial/TutorialPointer.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/WidgetInput.h"

void TutorialPointer::Register(engine::Registry& types) {
  types.Class<TutorialPointer, engine::Component>("TutorialPointer")
      .Requires<engine::Frame>()
      .Field("path", &TutorialPointer::path)
      .Field("target", &TutorialPointer::target)
      .Field("follows", &TutorialPointer::follows);
}

void TutorialPointer::OnLateUpdate() {
  if (!target && !path.empty()) target = engine::World::Instance().FindObject(path);
  const bool placed = PlaceOverTarget();
  for (const auto& child : Owner().Children()) child->SetActive(placed);
}

bool TutorialPointer::PlaceOverTarget() {
  if (!target || !target->IsActive()) return false;
  const engine::Vec2 point = target->Get<engine::Frame>()->ScreenRect().Center();
  const engine::SceneObject* front = engine::WidgetInput::ObjectAt(point);
  if (!front || !front->IsWithin(*target)) return false;
  if (!follows) return true;
  engine::Frame& frame = *Owner().Get<engine::Frame>();
  // FromScreen gives the point relative to this frame, so it is added to the present position: a
  // frame that is 30 units off moves by 30, and then by 0.
  frame.SetAnchoredPosition(frame.AnchoredPosition() + frame.FromScreen(point));
  return true;
}
