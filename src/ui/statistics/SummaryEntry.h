#pragma once

#include "engine/scene/Component.h"

class CompoundAnim;

/// A line of the statistics, which blinks when its value has changed.
class SummaryEntry : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Marks this line, and the lines that it belongs to.
  void OnChanged();
  /// Blinks twice, in four times `duration`.
  void Animate(float duration);
  void AnimateIfChanged(float duration);
  void Reset() { SetFactor(0); }
  void DiscardChange() { changed = false; }

private:
  void SetFactor(float factor);

  engine::Handle<SummaryEntry> parent;
  engine::Handle<CompoundAnim> nameAnim;
  engine::Handle<CompoundAnim> valueAnim;
  bool changed = false;
};
