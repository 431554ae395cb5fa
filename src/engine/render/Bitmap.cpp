#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("PNG: ") + SDL_GetError());
}

Surface Own(SDL_Surface* surface) {
  Require(surface != nullptr);
  return {surface, SDL_FreeSurface};
}

std::size_t Append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

void Bitmap::FlipRows() {
  if (width == 0) return;
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
  Require(stream != nullptr);
  const Surface rgba =
      Own(SDL_ConvertSurfaceFormat(Own(IMG_LoadPNG_RW(stream.get())).get(), SDL_PIXELFORMAT_RGBA32, 0));

  Bitmap bitmap(rgba->w, rgba->h);
  std::copy_n(static_cast<const glm::u8vec4*>(rgba->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // SDL takes the pixels as mutable, but saving only reads them.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<glm::u8vec4*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{.write = Append, .hidden{.unknown{.data1 = &bytes}}};
  Require(IMG_SavePNG_RW(surface.get(), &stream, 0) == 0);
  return bytes;
}

}  // namespace engine
