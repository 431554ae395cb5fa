#include "engine/widgets/Atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

constexpr int side = 2048;
constexpr int longestPicture = 2048;
/// Sprites are kept at scales this many to the doubling, so that near sizes share one picture.
constexpr float stepsPerDoubling = 4;
constexpr float largestSharedArea = 300 * 300;
/// A large picture that has not been shown for this long is let go.
constexpr int posterFrames = 60;

float ScaleOf(int step) { return std::exp2(static_cast<float>(step) / stepsPerDoubling); }

Bitmap Premultiplied(const Sprite& sprite, int step) {
  Bitmap bitmap = sprite.Rasterise(ScaleOf(step));
  for (glm::u8vec4& pixel : bitmap.pixels) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel.a + 127) / 255;
  }
  return bitmap;
}

}  // namespace

Atlas& Atlas::Instance() {
  static Atlas instance;
  return instance;
}

Atlas::Atlas() : texture(Bitmap(side, side)) {}

Atlas::Entry Atlas::Glyph(Font font, char32_t character, int pixels, int outline) {
  const std::uint64_t key = character | static_cast<std::uint64_t>(font) << 24 |
                            static_cast<std::uint64_t>(pixels) << 32 |
                            static_cast<std::uint64_t>(outline) << 48;
  if (auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  const GlyphBitmap glyph =
      RasteriseGlyph(font, character, static_cast<float>(pixels), static_cast<float>(outline));
  if (glyph.coverage.empty()) return glyphs[key] = {};

  // A clear rim keeps the quad's own edge from showing.
  Bitmap bitmap(glyph.width + 2, glyph.height + 2);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x)
      bitmap.At(x + 1, y + 1) = glm::u8vec4(glyph.coverage[y * glyph.width + x]);
  }
  const Vec2 corner(glyph.left - 1, glyph.top - glyph.height - 1);
  const Entry entry{Store(bitmap), {corner, corner + Vec2(bitmap.width, bitmap.height)}};
  return glyphs[key] = entry;
}

Atlas::Entry Atlas::Picture(const Sprite& sprite, float scale) {
  ForgetUnseenPosters();
  const float longest = std::max(sprite.Size().x, sprite.Size().y);
  const float bounded =
      std::clamp(scale, 8 / longest, std::min<float>(longestPicture, sprite.MostPixels()) / longest);
  const int step = static_cast<int>(std::floor(std::log2(bounded) * stepsPerDoubling));
  if (auto known = pictures[&sprite].find(step); known != pictures[&sprite].end()) return known->second;

  const Vec2 pixels = sprite.Size() * ScaleOf(step);
  if (pixels.x * pixels.y > largestSharedArea) return LargePicture(sprite, step);

  const Entry entry{.uv = Store(Premultiplied(sprite, step)), .texture = &texture};
  return pictures[&sprite][step] = entry;
}

Atlas::Entry Atlas::LargePicture(const Sprite& sprite, int step) {
  const std::pair key(&sprite, step);
  if (!posters.contains(key)) {
    posters[key].texture = std::make_unique<Texture>(Premultiplied(sprite, step));
  }
  posters[key].lastShown = Time::Frame();
  return {.uv = {{0, 1}, {1, 0}}, .texture = posters[key].texture.get()};
}

void Atlas::ForgetUnseenPosters() {
  // The title screen's sky alone holds five megabytes, and nothing after it may need a poster.
  if (std::exchange(postersCheckedAt, Time::Frame()) == Time::Frame()) return;
  std::erase_if(posters,
                [](const auto& each) { return each.second.lastShown < Time::Frame() - posterFrames; });
}

Rect Atlas::Store(const Bitmap& bitmap) {
  constexpr int shelfStep = 8;
  const int width = bitmap.width + 1;
  const int height = (bitmap.height + shelfStep) / shelfStep * shelfStep;

  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
    return each.height >= height && each.height <= height * 5 / 4 && each.used + width <= side;
  });
  if (shelf == shelves.end()) {
    int top = shelves.empty() ? 1 : shelves.back().top + shelves.back().height;
    if (top + height > side) {
      texture.SetPixels(Bitmap(side, side));
      shelves.clear();
      glyphs.clear();
      pictures.clear();
      ++generation;
      top = 1;
    }
    shelf = shelves.insert(shelves.end(), {top, height, 1});
  }

  const glm::ivec2 corner{shelf->used, shelf->top};
  shelf->used += width;
  texture.Patch(corner, bitmap);
  return {Vec2(corner.x, corner.y + bitmap.height) / float{side},
          Vec2(corner.x + bitmap.width, corner.y) / float{side}};
}

}  // namespace engine
