#pragma once

#include "engine/widgets/Graphic.h"

/// A sheet of colour that can leave a hole over a widget, for the eye and for the pointer.
class SuperImage : public engine::Graphic {
public:
  static void Register(engine::Registry& types);

  /// `around` widens the hole.
  void UpdateVertices(engine::Frame* target, engine::Insets around = {});
  /// Graphics are painted afresh for each picture, so there is nothing to bring up to date.
  void UpdateVertices() {}

  void Paint(engine::Painter& painter) override;
  bool Covers(engine::Vec2 point) override { return Graphic::Covers(point) && !Opening().Contains(point); }

  engine::Handle<engine::Frame> hole;
  engine::Insets margin;

private:
  /// Empty without a hole.
  engine::Rect Opening() const;
};
