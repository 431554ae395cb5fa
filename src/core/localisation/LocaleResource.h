#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/BindingData.h"
#include "core/localisation/SystemLanguage.h"

struct LocaleEntry {
  engine::Value Value() const { return data.Value(); }

  std::string key;
  BindingData data;
};

/// The texts of one language.
class LocaleResource {
public:
  using EntryMap = std::map<std::string, LocaleEntry, std::less<>>;

  /// The texts whose keys agree up to the first slash, in the order of the files.
  struct Category {
    const LocaleEntry* operator[](std::string_view key) const;
    /// Replaces the data under the entry's key, or appends the entry.
    void Set(const LocaleEntry& entry);

    std::string name;
    std::vector<LocaleEntry> translations;
  };

  static void Register(engine::Registry& types);

  const LocaleEntry* Get(std::string_view key) const;
  bool Contains(std::string_view key) const { return entries.contains(key); }
  const EntryMap& Entries() const { return entries; }
  const std::vector<Category>& Categories() const { return categories; }
  /// Adds this language's part of a file of texts. A key that is already there fails.
  void Add(const engine::Node& texts);

  SystemLanguage language = SystemLanguage::English;
  std::string code;  ///< What the files of texts call the language.

private:
  std::vector<Category> categories;
  EntryMap entries;
};
