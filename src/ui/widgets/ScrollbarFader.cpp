/*
 * Fades a scrollbar's image in and out again when its view scrolls. A single routine does both
 * halves and reads the shared alpha on every frame, so Show can steer it without restarting it.
 */
#include "ui/widgets/ScrollbarFader.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"

void ScrollbarFader::Register(engine::Registry& types) {
  types.Class<ScrollbarFader, engine::Component>("ScrollbarFader")
      .Field("scrollRect", &ScrollbarFader::scrollRect)
      .Field("image", &ScrollbarFader::image)
      .Field("showOnEnable", &ScrollbarFader::showOnEnable)
      .Field("fadeInDuration", &ScrollbarFader::fadeInDuration)
      .Field("fadeOutDuration", &ScrollbarFader::fadeOutDuration);
}

void ScrollbarFader::OnEnable() {
  SetAlpha(0);
  if (showOnEnable) StartRoutine(ShowSoon());
}

void ScrollbarFader::Show() {
  if (!IsActiveAndEnabled() || !Scrollable()) return;
  if (fade) {
    // Full alpha ends a fade-in early, and sends a fade-out back to its beginning, so the bar
    // stays visible while scrolling goes on.
    SetAlpha(1);
  } else {
    fade = StartRoutine(Fade());
  }
}

void ScrollbarFader::SetAlpha(float value) {
  alpha = engine::Clamp01(value);
  image->SetAlpha(alpha);
}

engine::Routine ScrollbarFader::ShowSoon() {
  co_await engine::NextFrame();
  Show();
}

engine::Routine ScrollbarFader::Fade() {
  while (alpha < 1) {
    // With a duration of 0.5, a frame of 0.1 seconds adds 0.2, so the bar is full after about five
    // frames.
    SetAlpha(alpha + engine::Time::UnscaledDelta() / fadeInDuration);
    co_await engine::NextFrame();
  }
  while (alpha > 0) {
    SetAlpha(alpha - engine::Time::UnscaledDelta() / fadeOutDuration);
    co_await engine::NextFrame();
  }
}
