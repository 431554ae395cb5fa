/*
 * Switches a set of marks on or off by comparing its own language with the Localizer's. It listens
 * for language changes only while enabled.
 */
#include "ui/settings/LanguageChoice.h"

#include "core/events/EventDispatcher.h"
#include "core/localisation/Localizer.h"
#include "engine/reflection/Registry.h"

void LanguageChoice::Register(engine::Registry& types) {
  types.Class<LanguageChoice, engine::Component>("LanguageChoice")
      .Field("language", &LanguageChoice::language)
      .Field("marks", &LanguageChoice::marks);
}

void LanguageChoice::OnEnable() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::LanguageChanged, this, &LanguageChoice::Refresh);
  // A change made while this was disabled went unheard, so the marks are brought up to date here.
  Refresh();
}

void LanguageChoice::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void LanguageChoice::Refresh() {
  const bool chosen = Localizer::Instance().Language() == language;
  for (const auto& mark : marks)
    if (mark) mark->SetActive(chosen);
}
