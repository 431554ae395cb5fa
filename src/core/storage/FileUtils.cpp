/*
 * Turns textures and sprites into PNG bytes or files and back, and finds the two folders that the
 * game's files live in. The file variants build on the byte variants, and disk access goes through
 * the current platform's file system. The folders come from a plugin call whose result is kept for
 * the rest of the run.
 */
#include "core/storage/FileUtils.h"

#include <array>
#include <istream>
#include <ostream>

#include "core/device/PluginClass.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

namespace {

constexpr PluginClass Folders{"com.fennick.pellum.utils.FileUtils"};

}  // namespace

const FileUtils::Path& FileUtils::GetDocumentDirectory() {
  // Set on the first call only; if the plugin call throws, nothing is kept and the next call asks
  // again.
  static const Path directory = Folders.Call<std::string>("getDocumentDirectory");
  return directory;
}

const FileUtils::Path& FileUtils::GetTemporaryDirectory() {
  static const Path directory = Folders.Call<std::string>("getTemporaryDirectory");
  return directory;
}

std::string FileUtils::GetTextureBytes(engine::Texture& texture) { return texture.ReadBack().EncodePng(); }

void FileUtils::TextureToFile(engine::Texture& texture, const Path& path) {
  // The picture is encoded in full before `Replace` is called, so a failed encoding leaves the
  // file at `path` untouched.
  platform::Current().files->Replace(path, GetTextureBytes(texture));
}

std::string FileUtils::GetSpriteBytes(const engine::Sprite& sprite) {
  return sprite.Rasterise(1).EncodePng();
}

void FileUtils::SpriteToFile(const engine::Sprite& sprite, const Path& path) {
  platform::Current().files->Replace(path, GetSpriteBytes(sprite));
}

std::unique_ptr<engine::Texture> FileUtils::FileToTexture(const Path& path) {
  const auto bytes = platform::Current().files->Read(path);
  return bytes ? std::make_unique<engine::Texture>(engine::Bitmap::DecodePng(*bytes)) : nullptr;
}

void FileUtils::CopyStream(std::istream& src, std::ostream& dst) {
  // The last, short read fails the stream but still counts its bytes, so the tail is written:
  // 70000 bytes go as 32768, 32768 and 4464, and the next read gives 0 and ends the loop.
  std::array<char, 32768> chunk;
  while (src.read(chunk.data(), chunk.size()).gcount() > 0) dst.write(chunk.data(), src.gcount());
}
