#include "core/localisation/Localizer.h"

#include <stdexcept>

#include "core/events/EventDispatcher.h"
#include "core/logging/Logger.h"
#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

void Localizer::Register(engine::Registry& types) {
  types.Class<Localizer, engine::Asset>("Localizer")
      .Field("resources", &Localizer::resources)
      .Property("Instance", &Localizer::Instance)
      .Property("Language", &Localizer::Language, &Localizer::SetLanguage)
      .Method("SetLanguage", &Localizer::SetLanguage);
}

Localizer& Localizer::Instance() {
  static engine::Handle<Localizer> instance;
  if (!instance) {
    // Stored first: those who hear of the first language come straight back here.
    instance = &engine::Assets::Load<Localizer>("Localizer");
    instance->Init();
  }
  return *instance;
}

void Localizer::OnLoaded() {
  for (const std::string& file : engine::Assets::List("texts")) {
    const engine::Node texts = engine::Assets::Document(file);
    for (LocaleResource& resource : resources) resource.Add(texts);
  }
  current = fallback = Get(SystemLanguage::English);
  if (!fallback) throw std::runtime_error("resources must include English");
}

void Localizer::Init() {
  SystemLanguage wanted = DeviceLanguage();
  if (!Supported(wanted) && wanted == SystemLanguage::ChineseTraditional)
    wanted = SystemLanguage::ChineseSimplified;
  SetLanguage(Supported(wanted) ? wanted : SystemLanguage::English);
}

void Localizer::SetLanguage(SystemLanguage value) {
  if (!Supported(value))
    return Logger::Error<Localizer>("Language {0} not supported", engine::EnumName(value));
  current = Get(value);
  SetPrefLanguage(static_cast<int>(value));
  language = value;
  EventDispatcher::Instance().Dispatch(Pellum::EventType::LanguageChanged);
  Logger::Log<Localizer>("Set language {0}", engine::EnumName(value));
}

std::vector<SystemLanguage> Localizer::SupportedLanguages() const {
  std::vector<SystemLanguage> languages;
  languages.reserve(resources.size());
  for (const LocaleResource& resource : resources) languages.push_back(resource.language);
  return languages;
}

int Localizer::PrefLanguage() { return platform::Current().preferences->GetInt(LanguagePrefKey); }

void Localizer::SetPrefLanguage(int value) {
  platform::Current().preferences->SetInt(LanguagePrefKey, value);
}

const LocaleResource* Localizer::Get(SystemLanguage wanted) const {
  for (const LocaleResource& resource : resources) {
    if (resource.language == wanted) return &resource;
  }
  return nullptr;
}

const LocaleEntry* Localizer::Get(std::string_view key) const {
  const LocaleEntry* entry = current->Get(key);
  return entry ? entry : fallback->Get(key);
}
