#pragma once

#include <map>
#include <string>

#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"

/// Says what kind of thing a maker wants listed among an object's dependencies.
class DependencyInspector : public engine::Component {
public:
  /// From a filter's name to the name of a registered type.
  static inline const std::map<std::string, std::string> TypeMap{
      {"All", "Object"},          {"SceneObject", "SceneObject"},
      {"Component", "Component"}, {"Script", "Component"},
      {"Image", "Image"},         {"Text", "Text"},
      {"Sprite", "Sprite"},       {"Texture", "Texture"},
      {"Material", "Material"},   {"Font", "Font"}};

  std::string filter = "All";
  bool onScene = true;
  bool notOnScene = false;
  bool listView = false;
  bool treeView = false;
};

/// Shows one preference.
class PlayerPrefsInspector : public engine::Component {
public:
  enum class Type { Int, Float, Double, Bool, String };

  engine::Value Value() const;

  std::string key;
  Type type = Type::Int;
  bool secured = false;
};

/// Writes sample values in each save format, reads them back, and logs whether they match.
class JsonStorageTest : public engine::Component {
  void OnStart() override;
};
