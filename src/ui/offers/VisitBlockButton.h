#pragma once

#include "engine/scene/Component.h"

class Block;

namespace engine {
class Text;
}

/// Slides in when a block is fully lit, and leads the camera to the next. Its parent is what is switched on
/// and off.
class VisitBlockButton final : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Show(Block& next);
  void Show();
  void Hide();
  void OnClick();

private:
  engine::Handle<engine::Text> text;
  engine::Handle<Block> block;
  engine::RoutineHandle timeout;
};
