/*
 * Paints a frame's picture from one of four sources, in this order: a texture, a plain colour when
 * there is no sprite, a sliced sprite, or a whole one. Sprites come from the atlas at a resolution
 * that suits their size on screen. A partial fill cuts the area and its texture coordinates alike,
 * except that a sliced bar is shortened between its ends.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

Atlas::Entry PictureOf(const Sprite& sprite, float scale, const Painter& painter) {
  const float pixelsPerUnit = scale * painter.Density();
  return Atlas::Instance().Picture(sprite,
                                   pixelsPerUnit * Atlas::Oversampling(sprite.Size().y * pixelsPerUnit));
}

}  // namespace

void Image::Register(Registry& types) {
  types.Enum<FillMode>("engine.Image.FillMode", {"Horizontal", "Vertical", "Radial"});
  types.Class<Image, Graphic>("engine.Image")
      .Field("sprite", &Image::sprite)
      .Field("fill", &Image::fill)
      .Field("fillMode", &Image::fillMode)
      .Field("stretch", &Image::stretch)
      .Property("Sprite", &Image::GetSprite, &Image::SetSprite)
      .Property("Fill", &Image::Fill, &Image::SetFill)
      .ReadWith([](Image& into, const Node& node, Reader& reader) {
        node.IsText() ? reader.Read(node, into.sprite) : reader.ReadFields(node, into);
      });
}

void Image::SetSprite(Sprite* value) {
  // Another sprite may have other proportions, on which a fitted frame depends.
  if (std::exchange(sprite, value) != value) GetFrame().InvalidateContent();
}

std::optional<float> Image::ContentWidth() const {
  // A sliced sprite has no size of its own to ask for, so the frame looks to its other widgets.
  return sprite && !sprite->IsSliced() ? std::optional(sprite->Size().x) : std::nullopt;
}

std::optional<float> Image::ContentHeight(float width) const {
  if (!sprite || sprite->IsSliced()) return {};
  // Keeps the proportions: a sprite of 200 by 100 at width 300 wants 150.
  return width * sprite->Size().y / sprite->Size().x;
}

void Image::Paint(Painter& painter) {
  // Written as a negation so that NaN is turned away as well.
  if (!(fill > 0) || IsEmpty(GetFrame().LocalRect())) return;
  if (texture) {
    // A render target is read with v running upwards; other textures are turned over.
    const Rect uv = texture->IsTarget() ? Rect{{0, 0}, {1, 1}} : Rect{{0, 1}, {1, 0}};
    PaintWhole(painter, Fitted(texture->Size()), texture.get(), uv);
  } else if (!sprite) {
    PaintWhole(painter, GetFrame().LocalRect(), nullptr, {});
  } else if (sprite->IsSliced()) {
    PaintSliced(painter);
  } else {
    const Rect rect = Fitted(sprite->Size());
    const Vec2 scale = rect.Size() / sprite->Size();
    // The two scales differ only when stretched; the smaller one then sets the resolution.
    const Atlas::Entry picture = PictureOf(*sprite, std::min(scale.x, scale.y), painter);
    PaintWhole(painter, rect, picture.texture, picture.uv);
  }
}

Rect Image::Fitted(Vec2 proportions) const {
  const Rect& rect = GetFrame().LocalRect();
  if (stretch) return rect;
  // A 200 by 100 picture in a 100 by 100 frame gets scale 0.5 and lies centred at 100 by 50.
  const Vec2 scale = rect.Size() / proportions;
  const Vec2 half = proportions * std::min(scale.x, scale.y) * 0.5f;
  return {rect.Center() - half, rect.Center() + half};
}

void Image::PaintWhole(Painter& painter, const Rect& rect, Texture* source, const Rect& uv) const {
  if (fillMode == FillMode::Radial && fill < 1) return painter.Sector(rect, source, uv, color, fill);
  const Vec2 share = fillMode == FillMode::Vertical ? Vec2(1, fill) : Vec2(fill, 1);
  // Both rectangles are cut by the same share, so the picture is uncovered rather than squeezed.
  painter.Quad({rect.min, rect.min + rect.Size() * share}, source, {uv.min, uv.min + uv.Size() * share},
               color);
}

void Image::PaintSliced(Painter& painter) const {
  Rect rect = GetFrame().LocalRect();
  const Insets& borders = sprite->Borders();

  // Borders shrink together where they do not fit. With none on an axis, they follow that axis's length.
  float scale = 1;
  for (int axis : {0, 1}) {
    if (borders.Total()[axis] == 0) scale = rect.Size()[axis] / sprite->Size()[axis];
  }
  for (int axis : {0, 1}) {
    // Borders of 40 in all on a frame 20 wide give a scale of 0.5.
    if (borders.Total()[axis] > 0) scale = std::min(scale, rect.Size()[axis] / borders.Total()[axis]);
  }

  // A bar keeps both of its ends however short it gets.
  const int along = fillMode == FillMode::Vertical ? 1 : 0;
  const float ends = borders.Total()[along] * scale;
  // With ends of 20 on a bar of 100, half full is 60 long and nearly empty is still about 20.
  rect.max[along] = rect.min[along] + Lerp(ends, rect.Size()[along], fill);

  const Atlas::Entry picture = PictureOf(*sprite, scale, painter);
  const Rect& uv = picture.uv;
  // The cuts in the texture are measured in sprite units, so they stay put when `scale` shrinks
  // the borders on screen.
  const Vec2 uvPerUnit = uv.Size() / sprite->Size();
  const Rect middle = (borders * scale).Shrink(rect);
  const std::array points{rect.min, middle.min, middle.max, rect.max};
  const std::array uvs{uv.min, uv.min + uvPerUnit * Vec2(borders.left, borders.bottom),
                       uv.max - uvPerUnit * Vec2(borders.right, borders.top), uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Four lines on each axis bound nine cells. The corners share one scale, while the cells
      // between them stretch.
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      painter.Quad(cell(points), picture.texture, cell(uvs), color);
    }
  }
}

}  // namespace engine
