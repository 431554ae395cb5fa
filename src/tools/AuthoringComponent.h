#pragma once

#include "engine/scene/Component.h"

namespace tools {

/// Does its work on a tree of objects that is in no scene, and removes itself from a running game.
class AuthoringComponent : public engine::Component {
private:
  void OnCreate() final { DestroyComponent(); }
};

}  // namespace tools
