#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/storage/SaveFile.h"
#include "core/storage/SaveMapping.h"
#include "core/storage/SaveMeaning.h"
#include "core/storage/formats/Serializers.h"
#include "engine/reflection/Value.h"

/// What the log calls a stored type: a dictionary as the game's code knows it, any other by its registered
/// name.
template <class T>
struct StoredType {
  static std::string Name() { return engine::TypeOf<T>().name; }
};
template <>
struct StoredType<engine::Value> {
  static std::string Name() { return "object"; }
};
template <class V>
struct StoredType<std::map<std::string, V, std::less<>>> {
  static std::string Name() { return "Dictionary<string, " + StoredType<V>::Name() + ">"; }
};

/// One object that is read from its file when the storage is made, and written whole when asked.
/// Without a readable file it starts empty.
template <class T>
class DataStorage {
public:
  DataStorage(std::filesystem::path path, std::unique_ptr<ISerializer> serializer)
      : serializer(std::move(serializer)), file(std::move(path)) {
    Load();
  }
  virtual ~DataStorage() = default;

  const std::filesystem::path& Path() const { return file.Location(); }
  static std::filesystem::path BackupPath(const std::filesystem::path& path) {
    return SaveFile::BackupPath(path);
  }
  T& Data() { return data; }
  const T& Data() const { return data; }

  /// A failure is logged and thrown on. While a `SaveFile::ChangesOnly` lives, a file that would say what it
  /// already says is left alone.
  virtual void Save() {
    if (SaveFile::SavingChangesOnly() && !Changed()) return;
    std::uint64_t meaning = 0;
    file.Save([&] {
      const SaveNode save = ToSaveNode(data);
      meaning = SaveMeaning(save, stamps);
      return serializer->Serialize(save);
    });
    saved = meaning;
  }
  /// Whether the content says more than the file, as last read or written, leaving aside the stamps.
  bool Changed() const { return !saved || saved != MeaningNow(); }
  void Save(const std::filesystem::path& path) {
    SaveFile copy(path);
    Write(path == Path() ? file : copy);
  }
  void Save(const T* replacement) {
    if (!replacement) throw std::invalid_argument("Cannot save NULL to " + Path().string());
    data = *replacement;
    Save();
  }

  virtual void Clear() {}

protected:
  /// An entry of the top dictionary that every save renews, such as its time: by itself it is no change.
  void AddStamp(std::string key) {
    stamps.insert(std::move(key));
    if (saved) saved = MeaningNow();  // Still as loaded.
  }

private:
  std::optional<std::uint64_t> MeaningNow() const {
    try {
      return SaveMeaning(ToSaveNode(data), stamps);
    } catch (const std::exception&) {
      return std::nullopt;  // The save will say what is wrong.
    }
  }

  void Load() {
    file.Load(StoredType<T>::Name(), [this](std::string_view bytes) {
      const SaveNode save = serializer->Deserialize(bytes);
      T loaded;
      FromSaveNode(save, loaded);
      data = std::move(loaded);
      saved = SaveMeaning(save, stamps);
    });
  }

  void Write(SaveFile& target) const {
    target.Save([this] { return serializer->Serialize(ToSaveNode(data)); });
  }

  T data;
  std::unique_ptr<ISerializer> serializer;
  SaveFile file;
  std::set<std::string, std::less<>> stamps;
  std::optional<std::uint64_t> saved;  ///< What the file says, when known.
};

/// A file of values by name. Changes stay in memory until it is saved.
template <class V>
class DictionaryDataStorage : public DataStorage<std::map<std::string, V, std::less<>>> {
public:
  using DataStorage<std::map<std::string, V, std::less<>>>::DataStorage;

  /// A default value when the key is absent.
  V operator[](std::string_view key) const { return ContainsKey(key) ? this->Data().find(key)->second : V(); }
  void Set(std::string_view key, V value) {
    this->Data().insert_or_assign(std::string(key), std::move(value));
  }
  bool ContainsKey(std::string_view key) const { return this->Data().contains(key); }
  void Remove(std::string_view key) { this->Data().erase(std::string(key)); }
  void Clear() override { this->Data().clear(); }

  auto begin() const { return this->Data().begin(); }
  auto end() const { return this->Data().end(); }
};

/// A storage that is always written by one kind of serialiser.
template <class Storage, class Serializer>
class StorageIn : public Storage {
public:
  explicit StorageIn(std::filesystem::path path) : Storage(std::move(path), std::make_unique<Serializer>()) {}
};

template <class V>
using BinaryDictionaryDataStorage = StorageIn<DictionaryDataStorage<V>, BinarySerializer>;
