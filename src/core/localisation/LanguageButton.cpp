/*
 * Ties a button's language to the localizer. Whether the button is active is worked out by
 * comparison on each call, so no flag has to be kept in step.
 */
#include "core/localisation/LanguageButton.h"

#include "core/localisation/Localizer.h"
#include "engine/reflection/Registry.h"

void LanguageButton::Register(engine::Registry& types) {
  types.Class<LanguageButton, engine::Component>("LanguageButton")
      .Field("language", &LanguageButton::language)
      .Property("Language", &LanguageButton::Language, &LanguageButton::SetLanguage)
      .Property("Activated", &LanguageButton::Activated)
      .Method("Activate", &LanguageButton::Activate);
}

void LanguageButton::SetLanguage(SystemLanguage value) {
  language = value;
  // Raised after the store, so that a listener reading Language gets the new value.
  RaiseChanged("default");
}

bool LanguageButton::Activated() const { return Localizer::Instance().Language() == language; }

void LanguageButton::Activate() { Localizer::Instance().SetLanguage(language); }
