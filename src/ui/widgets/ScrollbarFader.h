/*
 * Ties the image of a bar to a scroll view, whose scrolling leads to Show.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

/// Shows a scroll view's bar only while the view moves.
class ScrollbarFader : public engine::Component {
public:
  static void Register(engine::Registry& types);

  bool Scrollable() const { return scrollRect->CanScroll(); }

private:
  // The subscription is made at creation and is not dropped on disabling, so Show has to check for
  // itself that the component is active.
  void OnCreate() override { scrollRect->onScrolled.Subscribe(this, &ScrollbarFader::Show); }
  void OnEnable() override;
  void Show();
  void SetAlpha(float value);
  engine::Routine ShowSoon();
  engine::Routine Fade();

  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::Image> image;
  bool showOnEnable = false;
  float fadeInDuration = 0.5f;
  float fadeOutDuration = 1;
  float alpha = 0;
  // Tells Show whether a fade is already under way.
  engine::RoutineHandle fade;
};
