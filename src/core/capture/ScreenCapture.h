#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {
class Sprite;
}

/// Takes a picture of the game now, to be saved later.
class ScreenCapture {
public:
  /// Draws the game afresh. Without GL there is nothing to capture.
  static void Capture();
  /// Writes the last capture, once, as a PNG file among the documents.
  static bool Save(std::string_view filename, std::filesystem::path& imagePath);

private:
  static inline std::optional<engine::Bitmap> unsaved;
};

struct SpriteCapture {
  static constexpr int Width = 500;
  static constexpr int Height = 310;

  /// Writes the sprite as a PNG file, stretched to that size.
  static void Capture(const engine::Sprite& sprite, const std::filesystem::path& path);
};
