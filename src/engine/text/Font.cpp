/*
 * Turns characters into pen advances and coverage bitmaps with FreeType. Both public functions go
 * through one shared library object, which finds the face that has the character and keeps that
 * answer; a bitmap is then drawn from it, anew on each call. What is kept are shares of the type
 * size, so one entry serves at all sizes. Faces open on first use.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace engine {
namespace {

struct FontFile {
  const char* path;
  float scale;                 ///< Evens out how large the faces look at one type size.
  std::array<float, 2> added;  ///< Weight, as a share of the type size, when it stands for each `Font`.
};

/// The members of `Font`, then the fallbacks in the order in which they are asked.
constexpr std::array<FontFile, 4> fontFiles{{
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 1, {0.008f, 0}},
    {"/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf", 1, {0, 0.016f}},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.94f, {0.026f, 0.046f}},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", 1, {}},
}};
// The entries before this one are indexed by the value of Font, so a new member needs its file
// ahead of the fallbacks, a higher number here and one more share in each added.
constexpr std::size_t firstFallback = 2;
/// Wider than the title face's own, which outlines would close up.
constexpr float spaceAdvance = 0.27f;

template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

class FontLibrary {
public:
  struct Glyph {
    std::size_t file;
    FT_UInt index;
    float advance;
    float weight;
  };

  static FontLibrary& Instance() {
    static FontLibrary instance;
    return instance;
  }

  const Glyph& Find(Font font, char32_t character) {
    // A code point takes 21 bits at most, so the font fits above bit 24: Title with 'A' gives
    // 0x01000041.
    const auto key = static_cast<std::uint32_t>(font) << 24 | character;
    if (auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    auto file = static_cast<std::size_t>(font);
    FT_UInt index = FT_Get_Char_Index(Face(file), character);
    // The first fallback that has the character wins. When none has, the index stays 0 and the
    // file stays the font's own, so that face's missing-glyph shape is drawn.
    for (std::size_t fallback = firstFallback; index == 0 && fallback < fontFiles.size(); ++fallback) {
      index = FT_Get_Char_Index(Face(fallback), character);
      if (index != 0) file = fallback;
    }
    FT_Fixed units = 0;
    FT_Get_Advance(Face(file), index, FT_LOAD_NO_SCALE, &units);
    // With 600 units of 1000 in the face scaled by 0.94, this is 0.564; for Body the added 0.026
    // makes it 0.59.
    const float advance = static_cast<float>(units) / Face(file)->units_per_EM * fontFiles[file].scale;
    const float weight = fontFiles[file].added[static_cast<std::size_t>(font)];
    return glyphs[key] = {file, index, character == ' ' ? spaceAdvance : advance + weight, weight};
  }

  GlyphBitmap Rasterise(const Glyph& glyph, float pixels, float outline) {
    const FontFile& file = fontFiles[glyph.file];
    FT_Face face = Face(glyph.file);
    FT_Set_Char_Size(face, 0, Fixed(pixels * file.scale), 72, 72);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    // Thickens the outline in the slot itself, so both renderings below share it. Find has already
    // put the same weight into the advance.
    FT_Outline_Embolden(&face->glyph->outline, Fixed(pixels * glyph.weight));

    GlyphBitmap body = Render(face->glyph, 0);
    if (outline <= 0 || body.coverage.empty()) return body;

    // A stroke is a hollow band along the edge; the body fills it in.
    GlyphBitmap band = Render(face->glyph, outline);
    for (int y = 0; y < body.height; ++y) {
      for (int x = 0; x < body.width; ++x) {
        // Both bitmaps are placed from the same pen, with top counted upwards: if the band's top
        // is 12 and the body's 10, body row 0 falls on band row 2.
        const int column = x + body.left - band.left;
        const int row = y + band.top - body.top;
        if (column < 0 || column >= band.width || row < 0 || row >= band.height) continue;
        std::uint8_t& pixel = band.coverage[row * band.width + column];
        pixel = std::min(255, pixel + body.coverage[y * body.width + x]);
      }
    }
    return band;
  }

private:
  FontLibrary() {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started)) throw std::runtime_error("The font library did not start");
    library.reset(started);
    FT_Stroker made = nullptr;
    FT_Stroker_New(started, &made);
    stroker.reset(made);
  }

  FT_Face Face(std::size_t file) {
    if (!faces[file]) {
      FT_Face opened = nullptr;
      if (FT_New_Face(library.get(), fontFiles[file].path, 0, &opened)) {
        throw std::runtime_error(std::string("Missing font (run scripts/setup): ") + fontFiles[file].path);
      }
      faces[file].reset(opened);
    }
    return faces[file].get();
  }

  GlyphBitmap Render(FT_GlyphSlot slot, float stroke) {
    FT_Glyph shape = nullptr;
    // A copy of the slot's shape, so that stroking leaves the slot as it was for the next
    // rendering.
    if (FT_Get_Glyph(slot, &shape)) return {};
    if (stroke > 0) {
      FT_Stroker_Set(stroker.get(), Fixed(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&shape, stroker.get(), true);
    }
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
    // The stroking and the drawing replace the shape when they succeed and free the old one, so
    // ownership is taken only after them. On failure this still frees what is left.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    if (failed) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap result{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left,
                       drawn.top};
    for (int y = 0; y < result.height; ++y) {
      // The pitch may exceed the width, so rows are copied one by one to leave no gaps in the
      // coverage.
      const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
    return result;
  }

  // Declared first so that it is destroyed last: the stroker and the faces depend on it.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
  std::array<Owned<FT_FaceRec, FT_Done_Face>, fontFiles.size()> faces;
  std::unordered_map<std::uint32_t, Glyph> glyphs;
};

}  // namespace

float GlyphAdvance(Font font, char32_t character) {
  return FontLibrary::Instance().Find(font, character).advance;
}

GlyphBitmap RasteriseGlyph(Font font, char32_t character, float pixels, float outline) {
  FontLibrary& library = FontLibrary::Instance();
  return library.Rasterise(library.Find(font, character), pixels, outline);
}

}  // namespace engine
