#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/widgets/Insets.h"

namespace engine {

struct Bitmap;

/// A picture from an SVG file. `data-slice="left top right bottom"` on its root marks the borders that keep
/// their shape when it is stretched.
class Sprite : public Asset {
public:
  static void Register(Registry& types);

  /// Throws when the drawing does not state its width and height.
  explicit Sprite(std::string svg);

  Vec2 Size() const { return size; }
  /// The longest side worth drawing it at: `data-pixels` on the root of a blurry one.
  float MostPixels() const { return mostPixels; }
  const Insets& Borders() const { return borders; }
  bool IsSliced() const { return borders.Total() != Vec2(0); }

  /// At `scale` pixels for each of its units; alpha is not premultiplied.
  Bitmap Rasterise(float scale) const;

private:
  std::string svg;
  Vec2 size{0};
  Insets borders;
  float mostPixels = 4096;
};

}  // namespace engine
