#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// A part of the head-up display that the bubbles standing in the city keep out from under. It counts
/// only while it is shown.
class HudArea : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// In screen pixels: every shown part, or every shown item of one.
  static std::vector<engine::Rect> Shown();

private:
  void OnEnable() override;
  void OnDisable() override;
  void Collect(std::vector<engine::Rect>& into) const;

  /// Whether it is each shown item of a column rather than the whole frame, which is sized for the fullest
  /// column.
  bool items = false;
};
