#pragma once

#include <memory>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Sprite.h"

namespace engine {

class Texture;

/// Shows a sprite, or a plain colour without one. A sliced sprite covers the frame; any other keeps its
/// proportions inside it.
class Image : public Graphic {
public:
  /// How a fill below 1 shows: from the left, from the bottom, or clockwise from the top.
  enum class FillMode { Horizontal, Vertical, Radial };

  static void Register(Registry& types);

  Sprite* GetSprite() const { return sprite; }
  void SetSprite(Sprite* value);
  /// Shows a texture with premultiplied alpha, such as a camera's target, in place of the sprite.
  void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

  float Fill() const { return fill; }
  /// From 0 to 1. A 0/0 counts as 0.
  void SetFill(float value) { fill = value > 0 ? Clamp01(value) : 0; }

  void Paint(Painter& painter) override;
  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;

private:
  Rect Fitted(Vec2 proportions) const;
  void PaintWhole(Painter& painter, const Rect& rect, Texture* source, const Rect& uv) const;
  void PaintSliced(Painter& painter) const;

  Sprite* sprite = nullptr;
  float fill = 1;
  FillMode fillMode = FillMode::Horizontal;
  bool stretch = false;  ///< Covers the frame whatever the sprite's proportions.
  std::shared_ptr<Texture> texture;
};

}  // namespace engine
