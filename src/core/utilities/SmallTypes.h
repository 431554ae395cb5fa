#pragma once

#include <map>
#include <string>

#include "engine/scene/Handle.h"

/// A base for things that are tested with `if`.
struct NullCheckable {
  explicit operator bool() const { return true; }
};

/// Objects by name. Data files and cloning take maps as they are.
using ObjectDictionary = std::map<std::string, engine::Handle<engine::Object>>;
