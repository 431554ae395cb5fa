#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A tree of objects to make copies of with Instantiate. A scene is one too.
class Template : public Asset {
public:
  SceneObject& Root() const { return *root; }

private:
  friend class TemplateReader;

  std::unique_ptr<SceneObject> root;
};

}  // namespace engine
