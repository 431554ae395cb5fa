#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/text/Font.h"

/// Registers the aids below, none of which does anything in play.
void RegisterAuthoringAids(engine::Registry& types);

/// Keeps an object at hand for a maker to look into.
class ObjectInspector : public engine::Component {
public:
  engine::Handle<engine::Object> target;
};

/// Gives every text below it one font.
class FontReplace : public engine::Component {
public:
  void Replace() const;

  engine::Font font = engine::Font::Title;  ///< A font carries its weight; this is the bold one.
};

/// Lists objects whose ids must differ.
class IDChecker : public engine::Asset {
public:
  void Verify() const {}

  std::vector<engine::Handle<engine::Object>> objects;
};

/// Lists sprite atlases.
class SpriteAtlasTool : public engine::Asset {
public:
  std::vector<engine::Handle<engine::Asset>> atlases;
};

/// Tags a member whose fields are best shown on one line.
struct CompactAttribute {
  const engine::Type* parentType = nullptr;
  std::vector<std::string> fields;
};
