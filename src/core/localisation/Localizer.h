#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/LocaleResource.h"
#include "engine/assets/Asset.h"

/// The current language and the texts of every language, gathered from all the files in assets/texts.
class Localizer : public engine::Asset {
public:
  static constexpr bool PersistSetting = false;  ///< The device's language wins over the saved one.
  static constexpr const char* LanguagePrefKey = "__current_language__";

  static void Register(engine::Registry& types);
  /// The first use chooses the language.
  static Localizer& Instance();
  static void Initialize() { Instance(); }

  SystemLanguage Language() const { return language; }
  /// Saves it and raises `LanguageChanged`. An unsupported one is logged and ignored.
  void SetLanguage(SystemLanguage value);
  std::vector<SystemLanguage> SupportedLanguages() const;
  bool Supported(SystemLanguage candidate) const { return Get(candidate) != nullptr; }
  static int PrefLanguage();
  static void SetPrefLanguage(int value);

  const LocaleResource& Default() const { return *fallback; }
  const LocaleResource& Current() const { return *current; }
  const LocaleResource* Get(SystemLanguage wanted) const;
  /// In the current language, else in English, else none.
  const LocaleEntry* Get(std::string_view key) const;
  /// The readable texts, each as "path: words", that read as another language's words for a text that this
  /// one words differently: what a switch of language has left behind.
  std::vector<std::string> ForeignTexts() const;

private:
  void OnLoaded() override;
  void Init();

  std::vector<LocaleResource> resources;
  const LocaleResource* fallback = nullptr;
  const LocaleResource* current = nullptr;
  SystemLanguage language = SystemLanguage::English;
};
