/*
 * Switches its object on when the current language is the chosen one and off otherwise. The
 * comparison is made when OnLanguageChanged is called, not on enabling.
 */
#include "ui/widgets/LanguageChangeObject.h"

#include "core/localisation/Localizer.h"
#include "engine/reflection/Registry.h"

void LanguageChangeObject::Register(engine::Registry& types) {
  types.Class<LanguageChangeObject, engine::Component>("LanguageChangeObject")
      .Field("language", &LanguageChangeObject::language)
      .Method("OnLanguageChanged", &LanguageChangeObject::OnLanguageChanged);
}

void LanguageChangeObject::OnLanguageChanged() {
  Owner().SetActive(Localizer::Instance().Language() == language);
}
