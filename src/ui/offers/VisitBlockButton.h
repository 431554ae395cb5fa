#pragma once

#include "engine/scene/Component.h"

class Block;

/// Leads the camera to the next block.
// Incomplete: it never shows, and is not registered.
class VisitBlockButton : public engine::Component {
public:
  void Show(Block& /*block*/) {}
};
