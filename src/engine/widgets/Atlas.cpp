/*
 * Rasterises glyphs and sprites on demand and hands out where they lie in a texture. `Glyph` and
 * `Picture` look among the known entries first; otherwise they rasterise, pack the bitmap with
 * `Store` and remember the entry. `Store` may have to grow the page, which rewrites its remembered
 * entries, or start it over, which drops them. Both raise `generation`, so whoever holds on to
 * entries must compare it and ask again. Sprites too large to share a page go through
 * `LargePicture` instead.
 */
#include "engine/widgets/Atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

constexpr int side = 2048;
/// A page starts this low, and grows by as much.
constexpr int pageStep = 256;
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
    // Adding 127 rounds to the nearest: a channel of 103 at alpha 200 becomes 81, where plain
    // division would give 80.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel.a + 127) / 255;
  }
  return bitmap;
}

}  // namespace

Atlas& Atlas::Instance() {
  static Atlas instance;
  return instance;
}

Atlas::Page::Page(int channels) : skyline{{0, side, 0}} {
  texture.channels = channels;
  texture.SetPixels(Bitmap(side, pageStep));
}

Atlas::Atlas() = default;

Atlas::Entry Atlas::Glyph(Font font, char32_t character, int pixels, int outline) {
  // A code point fits in the low 24 bits; the font has the next 8, the size 16 and the outline the
  // rest. A value too large for its share would run into the next one.
  const std::uint64_t key = character | static_cast<std::uint64_t>(font) << 24 |
                            static_cast<std::uint64_t>(pixels) << 32 |
                            static_cast<std::uint64_t>(outline) << 48;
  if (auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  const GlyphBitmap glyph =
      RasteriseGlyph(font, character, static_cast<float>(pixels), static_cast<float>(outline));
  // A glyph with nothing to show is remembered too, with a null texture, so it is not rasterised
  // again.
  if (glyph.coverage.empty()) return glyphs[key] = {};

  // A clear rim keeps the quad's own edge from showing.
  Bitmap bitmap(glyph.width + 2, glyph.height + 2);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x)
      bitmap.At(x + 1, y + 1) = glm::u8vec4(glyph.coverage[y * glyph.width + x]);
  }
  // The lower left corner from the pen, rim included. With left 1, top 10 and a glyph of 8 by 12,
  // the quad runs from (0, -3) to (10, 11).
  const Vec2 corner(glyph.left - 1, glyph.top - glyph.height - 1);
  const Entry entry{
      Store(glyphPage, bitmap), {corner, corner + Vec2(bitmap.width, bitmap.height)}, &glyphPage.texture};
  return glyphs[key] = entry;
}

Atlas::Entry Atlas::Picture(const Sprite& sprite, float scale) {
  ForgetUnseenPosters();
  const float longest = std::max(sprite.Size().x, sprite.Size().y);
  const float bounded =
      std::clamp(scale, 8 / longest, std::min<float>(longestPicture, sprite.MostPixels()) / longest);
  // Rounds down to a step: a scale of 3 gives 6.34, so step 6, which `ScaleOf` turns into 2.83.
  const int step = static_cast<int>(std::floor(std::log2(bounded) * stepsPerDoubling));
  if (auto known = pictures[&sprite].find(step); known != pictures[&sprite].end()) return known->second;

  const Vec2 pixels = sprite.Size() * ScaleOf(step);
  if (pixels.x * pixels.y > largestSharedArea) return LargePicture(sprite, step);

  const Entry entry{.uv = Store(picturePage, Premultiplied(sprite, step)), .texture = &picturePage.texture};
  // Looks the sprite up afresh, because `Store` may have cleared `pictures` on the way.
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
  // A poster last shown in frame 100 goes at the first check from frame 161 on.
  std::erase_if(posters,
                [](const auto& each) { return each.second.lastShown < Time::Frame() - posterFrames; });
}

Rect Atlas::Store(Page& page, const Bitmap& bitmap) {
  // Each thing lies as high on the page as it can, with a clear pixel to its right and below it, and the
  // page's first row and column clear, so that no picture's edge reads its neighbour's.
  const int width = bitmap.width + 1;
  const int height = bitmap.height + 1;
  std::vector<Span>& skyline = page.skyline;
  // How far down the page is filled anywhere under something of this width, if it starts at the
  // left of span `first`.
  const auto lowest = [&](std::size_t first) {
    int bottom = 0;
    for (std::size_t i = first; i < skyline.size() && skyline[i].left < skyline[first].left + width; ++i)
      bottom = std::max(bottom, skyline[i].bottom);
    return bottom;
  };
  std::size_t best = skyline.size();
  int bestTop = side;
  for (std::size_t i = 0; i < skyline.size() && skyline[i].left + width <= side; ++i) {
    // The strict comparison gives a tie to the leftmost place.
    if (const int top = lowest(i); top < bestTop) best = i, bestTop = top;
  }
  if (best == skyline.size() || bestTop + height > side) {
    StartOver(page);
    best = 0;
    bestTop = 0;
  } else if (bestTop + height > page.texture.Height()) {
    // Rounds up to whole steps: a bottom at row 300 asks for a page of 512.
    Grow(page, std::min(side, (bestTop + height + pageStep - 1) / pageStep * pageStep));
  }

  const int left = skyline[best].left;
  std::vector<Span> next(skyline.begin(), skyline.begin() + static_cast<std::ptrdiff_t>(best));
  next.push_back({left, width, bestTop + height});
  // Spans wholly under the new one vanish, and one that sticks out keeps its right part. Placing a
  // width of 41 at the left of a span from 100 to 2048 leaves 141 to 2048.
  for (std::size_t i = best; i < skyline.size(); ++i) {
    const int end = skyline[i].left + skyline[i].width;
    if (end <= left + width) continue;
    const int from = std::max(skyline[i].left, left + width);
    next.push_back({from, end - from, skyline[i].bottom});
  }
  skyline.clear();
  for (const Span& span : next) {
    if (!skyline.empty() && skyline.back().bottom == span.bottom) {
      skyline.back().width += span.width;
    } else {
      skyline.push_back(span);
    }
  }

  const glm::ivec2 corner{left + 1, bestTop + 1};
  page.texture.Patch(corner, bitmap);
  // Read after any growth, so that v fits the page's present height. Rows run downwards, so the
  // lower left corner has the larger v.
  const float rows = static_cast<float>(page.texture.Height());
  return {{static_cast<float>(corner.x) / side, static_cast<float>(corner.y + bitmap.height) / rows},
          {static_cast<float>(corner.x + bitmap.width) / side, static_cast<float>(corner.y) / rows}};
}

void Atlas::Grow(Page& page, int height) {
  const float from = static_cast<float>(page.texture.Height());
  const float to = static_cast<float>(height);
  page.texture.Grow(height);
  const auto follow = [&](Entry& entry) {
    if (entry.texture != &page.texture) return;
    // Goes by way of the whole pixel row, so repeated growth adds up no error: row 100 of 256
    // becomes 100 / 512. The width is fixed, so u stays.
    for (float* v : {&entry.uv.min.y, &entry.uv.max.y}) *v = std::round(*v * from) / to;
  };
  for (auto& [key, entry] : glyphs) follow(entry);
  for (auto& [sprite, steps] : pictures) {
    for (auto& [step, entry] : steps) follow(entry);
  }
  ++generation;
}

void Atlas::StartOver(Page& page) {
  page.texture.SetPixels(Bitmap(side, pageStep));
  page.skyline = {{0, side, 0}};
  if (&page == &glyphPage) {
    glyphs.clear();
  } else {
    pictures.clear();
  }
  ++generation;
}

}  // namespace engine
