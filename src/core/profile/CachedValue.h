#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/logging/Logger.h"

namespace Pellum {

/// A stored value that is read once and written through. It never notices a change that goes around it.
template <class T>
class AbstractCachedValue {
public:
  AbstractCachedValue(std::function<T()> getter, std::function<void(T)> setter)
      : getter(std::move(getter)), setter(std::move(setter)) {}

  T Value() const {
    if (!value) value = getter();
    return *value;
  }

  void SetValue(T newValue) {
    value = newValue;
    setter(newValue);
  }

  /// The next read goes to the store again.
  void Reset() { value.reset(); }

private:
  std::function<T()> getter;
  std::function<void(T)> setter;
  mutable std::optional<T> value;
};

/// `getter(key, defaultValue)`, but a damaged entry is logged and reads as the default.
template <class T>
T ReadPreference(const auto& getter, const std::string& key, T defaultValue) {
  try {
    return getter(key, defaultValue);
  } catch (const std::exception& error) {
    Logger::Error("Pellum.Settings", "Ignoring the preference {0}: {1}", key, error.what());
    return defaultValue;
  }
}

/// One cached preference.
template <class T>
class PlayerPrefsValue : public AbstractCachedValue<T> {
public:
  PlayerPrefsValue(const std::string& key, std::function<T(const std::string&, T)> getter,
                   std::function<void(const std::string&, T)> setter, T defaultValue)
      : AbstractCachedValue<T>([=] { return ReadPreference(getter, key, defaultValue); },
                               [=](T value) { setter(key, value); }) {}
};

}  // namespace Pellum
