#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>

struct BitmapEncoder {
  /// Writes a 32-bit BMP file. `imageData` is RGB, bottom row first.
  static void WriteBitmap(std::ostream& stream, int width, int height,
                          std::span<const std::uint8_t> imageData);
};
