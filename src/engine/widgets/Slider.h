#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/widgets/Control.h"

namespace engine {

class Image;

/// Picks a number by a position along its frame.
class Slider : public Control, public IDragHandler {
public:
  static void Register(Registry& types);

  float GetValue() const { return value; }
  /// Kept within the range; raises `onChanged` when it is a change.
  void SetValue(float wanted);
  void SetRange(float lowest, float highest);

  void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) override;

  Callbacks<float> onChanged;

private:
  void OnEnable() override { Show(); }
  void Show();

  float value = 0;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Handle<Image> fill;
  Handle<Frame> handle;
};

}  // namespace engine
