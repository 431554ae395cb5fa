/*
 * Remembers whether a line has news and blinks its name and value together. OnChanged only sets
 * the mark; the blinking waits for AnimateIfChanged, which also clears it.
 */
#include "ui/statistics/SummaryEntry.h"

#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/TextEffects.h"

void SummaryEntry::Register(engine::Registry& types) {
  types.Class<SummaryEntry, engine::Component>("SummaryEntry")
      .Field("parent", &SummaryEntry::parent)
      .Field("nameAnim", &SummaryEntry::nameAnim)
      .Field("valueAnim", &SummaryEntry::valueAnim)
      .Field("changed", &SummaryEntry::changed)
      .Method("OnChanged", &SummaryEntry::OnChanged);
}

void SummaryEntry::OnChanged() {
  for (SummaryEntry* line = this; line; line = line->parent) line->changed = true;
}

void SummaryEntry::Animate(float duration) {
  // A blink still running would drive the same factor as the new one.
  engine::Tween::Kill(this);
  Reset();
  // Four passes run the factor 0-1-0-1-0, so the line ends at rest; an odd number would leave it
  // lit.
  engine::Tween(this)
      .Value(0, 1, duration, [this](float factor) { SetFactor(factor); })
      .Loops(4, engine::Tween::Loop::Yoyo);
}

void SummaryEntry::AnimateIfChanged(float duration) {
  if (changed) Animate(duration);
  changed = false;
}

void SummaryEntry::SetFactor(float factor) {
  nameAnim->SetFactor(factor);
  valueAnim->SetFactor(factor);
}
