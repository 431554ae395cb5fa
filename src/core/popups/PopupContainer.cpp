#include "core/popups/PopupContainer.h"

#include <algorithm>

#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/SuperImage.h"

namespace {

constexpr float backdropAlpha = 160.0f / 255;

std::vector<engine::ScrollView*> ScrollViews(const Popup& popup) {
  return popup.Owner().GetAllInChildren<engine::ScrollView>(engine::Search::All);
}

}  // namespace

void PopupContainer::Register(engine::Registry& types) {
  types.Class<PopupContainer, engine::Component>("PopupContainer")
      .Property("Current", &PopupContainer::Current)
      .Property("PopupCount", &PopupContainer::PopupCount)
      .Method("Pop", &PopupContainer::Pop)
      .Method("DismissAllPopups", &PopupContainer::DismissAllPopups)
      .Method("EnableOpacity", &PopupContainer::EnableOpacity);
}

void PopupContainer::Show(Popup& popup, bool animated, const engine::Value& data, bool dismissCurrent,
                          bool pauseCurrent) {
  if (auto* group = Owner().Get<engine::Group>()) {
    engine::Tween::Kill(this);
    group->SetAlpha(1);
  }
  // Lists hold still while the popup grows.
  for (engine::ScrollView* view : ScrollViews(popup)) {
    view->SetEnabled(false);
    view->SetVerticalPosition(1);
  }
  if (Contains(popup)) return Logger::Error<PopupContainer>("Frame already shown");
  if (Current() && Current()->IsTopFrame()) return Logger::Error<PopupContainer>("Cannot push on top popup");
  popup.CompleteDismiss();  // It may have been replaced a moment ago.

  EnableBackdrop(true);
  ClearCutOut();
  if (Popup* top = Current(); top && dismissCurrent && top->Dismissable()) {
    Remove(*top);
    top->Dismiss();
  } else if (top && pauseCurrent) {
    top->Pause(true);
  }
  popups.emplace_back(&popup);
  popup.SetListener(this);
  popup.Show(data, animated);
}

void PopupContainer::Pop() {
  if (Current() && Current()->Dismissable()) Current()->Dismiss();
}

void PopupContainer::DismissAllPopups() {
  while (Popup* top = Current()) {
    top->SetListener(nullptr);
    if (!top->IsDismissing()) Forward(&IListener::OnBeginDismiss, *top);
    top->Dismiss(false);
    top->CompleteDismiss();
    Remove(*top);
    Forward(&IListener::OnDismissed, *top);
  }
  EnableBackdrop(false);
}

void PopupContainer::EnableOpacity(bool opaque) {
  if (Image()) Image()->SetAlpha(opaque ? backdropAlpha : 0);
}

bool PopupContainer::Contains(const Popup& popup) const {
  return std::find(popups.begin(), popups.end(), &popup) != popups.end();
}

SuperImage* PopupContainer::Image() const { return Owner().Get<SuperImage>(); }

void PopupContainer::OnBeginShow(Popup& popup, const engine::Value&, bool) {
  Forward(&IListener::OnBeginShow, popup);
}

void PopupContainer::OnShown(Popup& popup) {
  Forward(&IListener::OnShown, popup);
  for (engine::ScrollView* view : ScrollViews(popup)) view->SetEnabled(true);
}

void PopupContainer::OnBeginDismiss(Popup& popup, bool animated, float duration) {
  Forward(&IListener::OnBeginDismiss, popup);
  auto* group = Owner().Get<engine::Group>();
  // The controller may just have shown another popup in this one's place.
  if (animated && group && PopupCount() == 1 && Current() == &popup) {
    engine::Tween(this).Fade(*group, 0, duration).Unscaled();
  }
}

void PopupContainer::OnDismissed(Popup& popup) {
  if (!Contains(popup)) Logger::Error<PopupContainer>("{0} is not on the top", popup);
  const bool wasOnTop = Current() == &popup;
  Remove(popup);
  if (popup.IsInstance()) popup.Owner().Destroy();

  if (wasOnTop && Current()) {
    ClearCutOut();
    Current()->Resume(true);
  }
  EnableBackdrop(!popups.empty());
  Forward(&IListener::OnDismissed, popup);
}

void PopupContainer::Forward(void (IListener::*hear)(PopupContainer&, Popup&), Popup& popup) {
  if (listener) (listener.Get()->*hear)(*this, popup);
}

void PopupContainer::Remove(Popup& popup) {
  popup.SetListener(nullptr);
  std::erase_if(popups, [&](const Popup* each) { return !each || each == &popup; });
}

void PopupContainer::EnableBackdrop(bool enabled) {
  if (Image()) Image()->SetEnabled(enabled);
}

void PopupContainer::ClearCutOut() {
  if (Image()) Image()->UpdateVertices(nullptr, {});
}
