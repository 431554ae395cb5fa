/*
 * Turns requests such as pressing a named button into taps, drags and key presses at points on the
 * screen, and lets session time pass after them. A target is located first; if it has no point,
 * nothing is tapped there. The popup on top is looked up afresh for each action, because a tap may
 * close or replace it. Targets out in the town may need the camera dragged to them, which is tried
 * only while no popup is open.
 */
#include "replay/autoplay/Controls.h"

#include <stdexcept>

#include "core/launch/GdprPopup.h"
#include "core/popups/Popup.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetInput.h"
#include "replay/Session.h"
#include "ui/popups/GamePopupController.h"
#include "ui/popups/TopPopupController.h"
#include "ui/statistics/SummaryPanel.h"

namespace replay {
namespace {

using engine::Vec2;

constexpr double TapSeconds = 0.3;
constexpr double SettleSeconds = 0.4;
constexpr double LongestHold = 15;
constexpr float UnitsForAScreen = 66;  ///< How far a drag over the screen's height pans, with its glide.

}  // namespace

Popup* Controls::TopPopup() {
  // The first layer with a current popup wins, so one in TopPopupController hides one in
  // GamePopupController from the player.
  const AbstractPopupController* layers[] = {TopPopupController::Instance(), GamePopupController::Instance()};
  for (const auto* layer : layers) {
    if (layer && layer->Container().Current()) return layer->Container().Current();
  }
  return nullptr;
}

void Controls::Tap(Vec2 at) {
  // Time that the tap itself uses counts towards the pause: if it takes 0.1 seconds, 0.2 are left
  // to wait.
  const double until = session.Played() + TapSeconds;
  hand.Tap(at);
  session.Wait(until - session.Played());
}

bool Controls::Tap(engine::SceneObject* target) {
  const auto point = target ? Locate(*target) : std::nullopt;
  if (point) Tap(*point);
  return point.has_value();
}

bool Controls::Open(const std::string& target) {
  const auto point = Locate(target);
  if (!point) return false;
  Tap(*point);
  Settle();
  // Tells whether a popup is on top now, not whether this tap opened it, so other popups should be
  // closed before the call.
  return TopPopup() != nullptr;
}

std::optional<Vec2> Controls::LocateInPopup(const std::string& path) {
  engine::SceneObject* button = TopPopup() ? TopPopup()->Owner().Find(path) : nullptr;
  return button ? Locate(*button) : std::nullopt;
}

bool Controls::TapInPopup(const std::string& path) {
  const auto point = LocateInPopup(path);
  if (point) Tap(*point);
  return point.has_value();
}

void Controls::HoldInPopup(const std::string& path, const std::function<bool()>& done) {
  if (const auto point = LocateInPopup(path)) hand.HoldUntil(*point, done, LongestHold);
}

bool Controls::TapInTown(engine::SceneObject* target) {
  // Frames pass during a drag, so the loop asks the handle whether the target still exists before
  // it uses the pointer again.
  const engine::Handle<engine::SceneObject> sought = target;
  for (int drags = 0; drags < 8 && sought && sought->IsActive() && !TopPopup(); ++drags) {
    if (Tap(target)) return true;
    DragTowards(target->Position());
  }
  return false;
}

void Controls::DragTowards(engine::Vec3 place) {
  const engine::Camera& camera = *engine::Camera::Main();
  const Vec2 screen = camera.PixelSize();
  // At an orthographicSize of 33 the scale below comes to 1, so a target 100 pixels above the
  // middle asks for a drag of 141 pixels.
  const Vec2 away = Vec2(camera.WorldToScreenPoint(place)) - screen / 2.0f;
  // The ground is seen at 45 degrees, which shortens it upwards.
  const Vec2 pull = away * Vec2(1, 1.41f) * 2.0f * camera.orthographicSize / UnitsForAScreen;
  // The drag runs from middle + half to middle - half. With at most a quarter of the screen on
  // either side, even the lift of 0.3 keeps both ends on the screen, between 0.05 and 0.55 of its
  // height.
  const Vec2 half = glm::clamp(pull / 2.0f, -0.25f * screen, 0.25f * screen);
  // Other heights are tried when the drag would begin on the interface. If none will do, only the
  // wait remains.
  for (const float lift : {0.5f, 0.4f, 0.6f, 0.3f}) {
    const Vec2 middle = screen * Vec2(0.5f, lift);
    // So short a drag would be a tap.
    if (glm::length(half) < 15 || engine::WidgetInput::IsOverInterface(middle + half)) continue;
    hand.Drag(middle + half, middle - half);
    break;
  }
  Settle();
}

void Controls::Settle() { session.Wait(SettleSeconds); }

bool Controls::Consent() {
  auto* popup = engine::World::Instance().Find<GdprPopup>();
  if (!popup) return false;
  // One press a call, in this order; the caller has to come back for the next step.
  const char* next = !popup->ToS_Agreed() ? "Terms/Switch" : !popup->Iam16() ? "Age/Switch" : "Accept";
  Tap(popup->Owner().Find(next));
  Settle();
  return true;
}

void Controls::ClosePopups() {
  for (int tries = 0; Popup* popup = TopPopup(); ++tries) {
    if (tries == 60) throw std::runtime_error("the player cannot close " + popup->Owner().Path());
    if (!popup->IsDismissing() && !TapInPopup("Close") && !TapInPopup("Collect") && !TapInPopup("Accept"))
      hand.Press(platform::Key::Back);
    // Ends early once the popup has gone or another covers it. The 60 tries are shared by all
    // popups of one call.
    session.WaitUntil([&] { return TopPopup() != popup; }, SettleSeconds);
  }
  // The statistics are no popup, but they cover the town as one does.
  auto* summary = engine::World::Instance().Find<SummaryPanel>();
  for (int tries = 0; summary && summary->Shown(); ++tries) {
    if (tries == 5) throw std::runtime_error("the player cannot close " + summary->Owner().Path());
    Settle();  // A press on a panel that is still growing would slide off its button.
    if (!Tap(summary->Owner().Find("Close"))) hand.Press(platform::Key::Back);
    session.WaitUntil([&] { return !summary->Shown(); }, SettleSeconds);
  }
}

}  // namespace replay
