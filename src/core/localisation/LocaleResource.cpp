/*
 * Fills and searches the texts of one language. Add picks out the translations under this
 * language's code and stores each twice: in a map for lookup by full key, and in a category that
 * keeps the order of arrival. The two hold separate copies, so a change to one must be made in the
 * other.
 */
#include "core/localisation/LocaleResource.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"

namespace {

BindingData ReadData(const engine::Node& entry, const engine::Node& translation) {
  BindingData data{.text = translation.Text()};
  // The kind belongs to the entry, so all its languages share it; without one the data stays Text.
  if (const engine::Node* kind = entry.Find("kind")) {
    const auto named = engine::ParseEnum<BindingData::Kind>(kind->Text());
    if (!named) kind->Fail("no kind " + kind->Text());
    data.kind = *named;
  }
  // For an asset the translation is the path to load.
  if (data.kind == BindingData::Kind::Asset) data.asset = &engine::Assets::Load<engine::Asset>(data.text);
  return data;
}

}  // namespace

void LocaleResource::Register(engine::Registry& types) {
  using enum SystemLanguage;
  types.EnumValues<SystemLanguage>("SystemLanguage", {{"English", English},
                                                      {"ChineseSimplified", ChineseSimplified},
                                                      {"ChineseTraditional", ChineseTraditional},
                                                      {"Unknown", Unknown}});
  types.Class<LocaleResource>("LocaleResource")
      .Field("language", &LocaleResource::language)
      .Field("code", &LocaleResource::code);
}

const LocaleEntry* LocaleResource::Category::operator[](std::string_view key) const {
  const auto found = std::ranges::find(translations, key, &LocaleEntry::key);
  return found == translations.end() ? nullptr : &*found;
}

void LocaleResource::Category::Set(const LocaleEntry& entry) {
  const auto found = std::ranges::find(translations, entry.key, &LocaleEntry::key);
  if (found == translations.end()) return translations.push_back(entry);
  found->data = entry.data;
}

const LocaleEntry* LocaleResource::Get(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

void LocaleResource::Add(const engine::Node& texts) {
  for (const engine::Node& entry : texts.items) {
    if (!entry.IsMap()) entry.Fail("expected a text for each language");
    const engine::Node* translation = entry.Find(code);
    // A text that lacks this language is skipped, and Localizer::Get then falls back to English.
    if (!translation) continue;
    if (Contains(entry.key)) entry.Fail("there is already a text " + entry.key);
    entries[entry.key] = {entry.key, ReadData(entry, *translation)};

    // "Shop/Notice" goes to the category "Shop"; a key without a slash is its own category name.
    const std::string name = entry.key.substr(0, entry.key.find('/'));
    auto category = std::ranges::find(categories, name, &Category::name);
    // Inserting may move the vector's items, so the iterator is taken anew from the result.
    if (category == categories.end()) category = categories.insert(category, {name, {}});
    category->Set(entries[entry.key]);
  }
}
