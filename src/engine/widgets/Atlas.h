#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

class Sprite;

/// The textures that hold every glyph and sprite, each rasterised when first shown at a size: glyphs on a
/// page of one channel, sprites on a page of four. A page starts low and grows taller as it fills; once it
/// can grow no more it starts again. Large pictures, a few of which would fill a page, get textures of their
/// own.
class Atlas {
public:
  struct Entry {
    Rect uv;                     ///< `min` is the picture's lower left.
    Rect bounds;                 ///< Of a glyph, around its pen, in pixels.
    Texture* texture = nullptr;  ///< Of a picture. Good for this frame.
  };

  static Atlas& Instance();
  /// How much finer than the screen to rasterise something of this many pixels. Small things are drawn at
  /// double size, and so stay crisp between pixels and while they are scaled.
  static float Oversampling(float pixels) { return pixels <= 128 ? 2 : 1.2f; }

  Entry Glyph(Font font, char32_t character, int pixels, int outline);
  /// `scale` is in pixels for each unit of the sprite.
  Entry Picture(const Sprite& sprite, float scale);

  /// The glyphs' page.
  Texture& GetTexture() { return glyphPage.texture; }
  /// The sprites' page.
  Texture* PicturePage() { return &picturePage.texture; }
  /// The large pictures that have textures of their own. One that has not been shown for sixty frames goes.
  std::size_t PostersHeld() const { return posters.size(); }
  /// Changes when earlier entries become void, or move.
  int Generation() const { return generation; }

private:
  /// Of the skyline of what a page holds: from `left`, `width` pixels are filled down to `bottom`.
  struct Span {
    int left = 0;
    int width = 0;
    int bottom = 0;
  };

  struct Page {
    explicit Page(int channels);
    Texture texture;
    std::vector<Span> skyline;
  };

  Atlas();
  Rect Store(Page& page, const Bitmap& bitmap);
  /// What was stored on the page stays where it is, and its entries follow.
  void Grow(Page& page, int height);
  void StartOver(Page& page);

  struct Poster {
    std::unique_ptr<Texture> texture;
    std::int64_t lastShown = 0;
  };

  Entry LargePicture(const Sprite& sprite, int step);
  void ForgetUnseenPosters();

  Page glyphPage{1};
  Page picturePage{4};
  std::map<std::pair<const Sprite*, int>, Poster> posters;
  std::unordered_map<std::uint64_t, Entry> glyphs;
  std::unordered_map<const Sprite*, std::unordered_map<int, Entry>> pictures;
  int generation = 0;
  std::int64_t postersCheckedAt = -1;  ///< The frame.
};

}  // namespace engine
