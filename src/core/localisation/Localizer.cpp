#include "core/localisation/Localizer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <stdexcept>

#include "core/events/EventDispatcher.h"
#include "core/logging/Logger.h"
#include "core/numbers/SecuredDouble.h"
#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Survey.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

std::string Escaped(const std::string& literal) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(literal, special, R"(\$&)");
}

/// Latin letters in small case: a style may write a text in capitals.
std::string Lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

/// What a text looks like on the screen, once formatted: a phrase within what is shown, not a part of a
/// longer word, its placeholders standing for as little as they can, its Latin letters in either case. A
/// text whose own words have fewer than two letters, such as "{0}s", would be found in almost anything, so
/// it is read as the whole of what is shown. None for a text without a letter of its own, such as "{0}%",
/// and for a phrase that `ours`, the texts of the language shown in small case, use as well, such as a name.
std::optional<std::regex> Shape(const std::string& text, const std::string& ours) {
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  const std::string plain = engine::RichText::Parse(text, 1).Plain();
  std::string literal;
  std::string shape;
  std::size_t from = 0;
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), placeholder); it != std::sregex_iterator();
       ++it) {
    const std::string before = plain.substr(from, it->position() - from);
    literal += before;
    shape += Escaped(before) + "[\\s\\S]*?";
    from = it->position() + it->length();
  }
  literal += plain.substr(from);
  shape += Escaped(plain.substr(from));
  // A letter is a Latin one or the first byte of any other.
  const auto letters =
      std::ranges::count_if(literal, [](char c) { return IsLetter(c) && (c & 0xC0) != 0x80; });
  if (letters == 0) return std::nullopt;
  constexpr auto flags = std::regex::ECMAScript | std::regex::icase;
  if (from > 0 && letters < 2) return std::regex("^" + shape + "$", flags);
  if (from == 0 && ours.find(Lowered(plain)) != std::string::npos) return std::nullopt;
  return std::regex("(^|[^A-Za-z])" + shape + "($|[^A-Za-z])", flags);
}

/// A number with the suffix of its size, as "1.5s" or "2.1No": the number is kept, as its suffix is no word
/// of any language.
std::regex SizedNumber() {
  std::string names;
  for (const std::string& name : SecuredDouble::UnitNames())
    names += (names.empty() ? "" : "|") + Escaped(name);
  return std::regex("(\\d)(?:" + names + ")(?![A-Za-z])");
}

}  // namespace

void Localizer::Register(engine::Registry& types) {
  types.Class<Localizer, engine::Asset>("Localizer")
      .Field("resources", &Localizer::resources)
      .Property("Instance", &Localizer::Instance)
      .Property("ForeignTexts", &Localizer::ForeignTexts)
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

std::vector<std::string> Localizer::ForeignTexts() const {
  std::string ours;
  for (const auto& [key, entry] : fallback->Entries()) ours += Lowered(Get(key)->data.text) + '\n';
  std::vector<std::regex> foreign;
  for (const LocaleResource& other : resources) {
    if (&other == current) continue;
    for (const auto& [key, entry] : other.Entries()) {
      if (entry.data.kind != BindingData::Kind::Text) continue;
      if (const LocaleEntry* own = Get(key); own && own->data.text == entry.data.text) continue;
      if (std::optional<std::regex> shape = Shape(entry.data.text, ours))
        foreign.push_back(std::move(*shape));
    }
  }
  const std::regex sized = SizedNumber();
  std::vector<std::string> found;
  for (const auto& [object, words] : engine::survey::ReadableTexts()) {
    const std::string read = std::regex_replace(words, sized, "$1");
    if (std::ranges::any_of(foreign, [&](const std::regex& shape) { return std::regex_search(read, shape); }))
      found.push_back(object->Path() + ": " + words);
  }
  return found;
}
