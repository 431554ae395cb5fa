#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

/// Where the game's files live, and pictures as PNG files.
class FileUtils {
public:
  using Path = std::filesystem::path;

  /// The plugin is asked once.
  static const Path& GetDocumentDirectory();
  static const Path& GetTemporaryDirectory();
  static Path GetDocumentPath(std::string_view filename) { return GetDocumentDirectory() / filename; }
  static Path GetTemporaryPath(std::string_view filename) { return GetTemporaryDirectory() / filename; }

  static std::string GetTextureBytes(engine::Texture& texture);
  static void TextureToFile(engine::Texture& texture, const Path& path);
  static std::string GetSpriteBytes(const engine::Sprite& sprite);
  static void SpriteToFile(const engine::Sprite& sprite, const Path& path);
  /// None when there is no such file.
  static std::unique_ptr<engine::Texture> FileToTexture(const Path& path);

  static void CopyStream(std::istream& src, std::ostream& dst);
  static std::int64_t GetFreeDiskSpace() { return 0; }
};
