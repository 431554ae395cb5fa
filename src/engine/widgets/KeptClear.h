#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Marks a part of the screen, such as the head-up display, that what stands in the world keeps out from
/// under: a sign that gives way is not drawn there, and a bubble kept clear moves off it. It counts only
/// while it is shown.
class KeptClear : public Component {
public:
  static void Register(Registry& types);

  /// In screen pixels: every shown part, or every shown item of one.
  static std::vector<Rect> Shown();

private:
  void OnEnable() override;
  void OnDisable() override;
  void Collect(std::vector<Rect>& into) const;

  /// Whether it is each shown item of a column rather than the whole frame, which is sized for the fullest
  /// column. An item takes what its images and texts take, so that one with nothing shown takes nothing, and
  /// a label that hangs below a round button counts with it.
  bool items = false;
};

}  // namespace engine
