#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The game's typefaces. A character that one lacks comes from the Chinese or the symbol font.
enum class Font { Body, Title };

/// How much of each pixel a character covers, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< From the pen to the first column.
  int top = 0;   ///< From the baseline up to the first row.
  std::vector<std::uint8_t> coverage;
};

/// How far the pen moves past a character, as a share of the type size.
float GlyphAdvance(Font font, char32_t character);

/// Draws a character at a type size of `pixels`, fattened all round by `outline` pixels.
GlyphBitmap RasteriseGlyph(Font font, char32_t character, float pixels, float outline);

}  // namespace engine
