/*
 * Takes pictures in two ways: of the whole game, held in memory until saved, and of a single
 * sprite, written at once. Capture must come before Save, and each captured picture can be saved
 * one time at most.
 */
#include "core/capture/ScreenCapture.h"

#include <algorithm>
#include <utility>

#include "core/logging/Logger.h"
#include "core/storage/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Sprite.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"

void ScreenCapture::Capture() {
  // Without a renderer, a picture taken earlier and not yet saved stays in place.
  if (engine::Renderer* renderer = engine::Renderer::Current()) {
    renderer->DrawFrame();
    unsaved = renderer->ReadFrame();
  }
}

bool ScreenCapture::Save(std::string_view filename, std::filesystem::path& imagePath) {
  imagePath = FileUtils::GetDocumentPath(filename);
  // Empties the store before writing, so a failed write loses the picture too and a second Save
  // returns false. The path is filled in either way.
  const auto picture = std::exchange(unsaved, std::nullopt);
  if (!picture) return false;
  try {
    platform::Current().files->Write(imagePath, picture->EncodePng());
    return true;
  } catch (const std::exception& error) {
    Logger::Error<ScreenCapture>("Exception {0}", error.what());
    return false;
  }
}

void SpriteCapture::Capture(const engine::Sprite& sprite, const std::filesystem::path& path) {
  // Takes the larger of the two ratios, so that neither side has to be enlarged much: a 100 by 100
  // sprite gives max(5, 3.1) = 5.
  const engine::Bitmap source = sprite.Rasterise(std::max(Width / sprite.Size().x, Height / sprite.Size().y));
  engine::Bitmap stretched(Width, Height);
  for (int y = 0; y < Height; ++y) {
    // Picks the nearest source pixel by integer division, which stays below the source size: with
    // a source 500 high, row 309 reads 309 * 500 / 310 = 498.
    for (int x = 0; x < Width; ++x)
      stretched.At(x, y) = source.At(x * source.width / Width, y * source.height / Height);
  }
  platform::Current().files->Write(path, stretched.EncodePng());
}
