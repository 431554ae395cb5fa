#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

namespace engine {

/// RGBA pixels in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, glm::u8vec4 fill = glm::u8vec4(0))
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  glm::u8vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const glm::u8vec4& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void FlipRows();

  /// Throws when the bytes are not a PNG file.
  static Bitmap DecodePng(std::string_view bytes);
  std::string EncodePng() const;

  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> pixels;
};

}  // namespace engine
