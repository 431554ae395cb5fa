#include "core/localisation/Wording.h"

#include <utility>

#include "core/events/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

void Wording::Register(engine::Registry& types) { types.Class<Wording, engine::Component>("Wording"); }

void Wording::Set(engine::Text& text, std::function<std::string()> words) {
  engine::SceneObject& object = text.Owner();
  Wording* wording = object.Get<Wording>();
  if (!wording) wording = &object.Add<Wording>();
  wording->words = std::move(words);
  wording->Write(text);
}

void Wording::OnEnable() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::LanguageChanged, this, &Wording::Reword);
  Reword();  // The language may have changed while it was hidden.
}

void Wording::OnDisable() {
  EventDispatcher::Instance().RemoveListener(Pellum::EventType::LanguageChanged, this, &Wording::Reword);
}

void Wording::Write(engine::Text& text) {
  text.SetText(words());
  written = text.GetText();
}

void Wording::Reword() {
  engine::Text* text = Owner().Get<engine::Text>();
  // Words that fail leave the others to follow the switch.
  if (words && text && text->GetText() == written) engine::Guarded([&] { Write(*text); });
}
