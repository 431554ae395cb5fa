#pragma once

#include "engine/math/Color.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Painter;

/// A widget that is drawn. Later siblings are drawn over earlier ones, children over their parent.
class Graphic : public Widget {
public:
  static void Register(Registry& types);

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }
  bool BlocksPointer() const { return blocksPointer; }
  void SetBlocksPointer(bool value) { blocksPointer = value; }

  /// Called for each picture in which the graphic shows; paints in the object's own space.
  virtual void Paint(Painter& painter) = 0;
  /// Whether it stops a pointer at this point of the object's own space.
  virtual bool Covers(Vec2 point) { return GetFrame().LocalRect().Contains(point); }

protected:
  Color color;
  bool blocksPointer = true;
};

}  // namespace engine
