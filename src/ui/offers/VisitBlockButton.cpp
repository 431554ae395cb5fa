/*
 * Slides a button in for 60 seconds and moves the camera to its block on a click. Show(Block&)
 * must come before a click, since OnClick reads the block it stores.
 */
#include "ui/offers/VisitBlockButton.h"

#include "city/buildings/Block.h"
#include "city/camera/CameraController.h"
#include "city/root/City.h"
#include "core/localisation/Wording.h"
#include "core/scheduling/Extensions.h"
#include "economy/buildings/BlockData.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float ShownX = 16.22f;
constexpr float HiddenX = 280;
constexpr float SecondsShown = 60;

engine::Tween SlideTo(engine::Component& button, float x) {
  // Ends a slide still under way, so that two don't move x at once.
  engine::Tween::Kill(button);
  return engine::Tween(button).SlideX(*button.Owner().Get<engine::Frame>(), x, 0.5f);
}

}  // namespace

void VisitBlockButton::Register(engine::Registry& types) {
  types.Class<VisitBlockButton, engine::Component>("VisitBlockButton")
      .Field("text", &VisitBlockButton::text)
      .Method("Show", [](VisitBlockButton& button, Block& next) { button.Show(next); })
      .Method("OnClick", &VisitBlockButton::OnClick);
}

void VisitBlockButton::Show(Block& next) {
  block = &next;
  Wording::Set(*text, [&data = next.Data()] { return data.Name(); });
  Show();
}

void VisitBlockButton::Show() {
  Owner().Parent()->SetActive(true);
  SlideTo(*this, ShownX);
  // A repeated Show starts the time afresh: shown at 0 and again at 50 seconds, it hides at 110.
  timeout.Stop();
  timeout = Extensions::Delay(*this, SecondsShown, [this] { Hide(); });
}

void VisitBlockButton::Hide() {
  // Switched off after the slide, which would otherwise vanish at its start.
  SlideTo(*this, HiddenX).OnComplete([this] { Owner().Parent()->SetActive(false); });
}

void VisitBlockButton::OnClick() {
  timeout.Stop();
  Hide();
  City::Current()->CameraController().FocusTo(block->Center(), 1);
}
