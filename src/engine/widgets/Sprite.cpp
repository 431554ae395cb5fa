/*
 * Loads SVG drawings as assets and turns them into bitmaps at a requested scale. The importer
 * reads the text, the constructor takes the measurements from the root element, and Rasterise
 * draws from the kept text again on every call, so nothing drawn is stored here.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/assets/Assets.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

/// The numbers of an attribute of the root element, ready to be read; empty when it is missing.
std::istringstream RootAttribute(std::string_view svg, const std::string& name) {
  // Without a root element, the start becomes the end of the text, so substr gets a valid position
  // and the search finds nothing.
  const auto start = std::min(svg.find("<svg"), svg.size());
  const std::string_view root = svg.substr(start, svg.find('>', start) - start);
  // The leading space keeps "width" from matching inside "stroke-width". The 3 below skips that
  // space, the equals sign and the opening quote.
  const auto found = root.find(" " + name + "=\"");
  std::istringstream numbers(found == root.npos ? "" : std::string(root.substr(found + name.size() + 3)));
  // The classic locale reads "1.5" with a point, whatever the global locale is.
  numbers.imbue(std::locale::classic());
  return numbers;
}

}  // namespace

void Sprite::Register(Registry& types) {
  types.Class<Sprite, Asset>("engine.Sprite");
  Assets::AddImporter<Sprite>(".svg", [](const std::filesystem::path& file) {
    std::ostringstream content;
    // A file that cannot be opened gives empty text, which the constructor then refuses for want
    // of a size.
    content << std::ifstream(file).rdbuf();
    return std::make_unique<Sprite>(content.str());
  });
}

Sprite::Sprite(std::string source) : svg(std::move(source)) {
  RootAttribute(svg, "width") >> size.x;
  RootAttribute(svg, "height") >> size.y;
  RootAttribute(svg, "data-slice") >> borders.left >> borders.top >> borders.right >> borders.bottom;
  // A missing attribute gives an empty stream, and reading from that leaves the target as it was,
  // so the default of 4096 stays.
  RootAttribute(svg, "data-pixels") >> mostPixels;
  if (size.x <= 0 || size.y <= 0) throw std::runtime_error("The drawing does not state its width and height");
}

Bitmap Sprite::Rasterise(float scale) const {
  // At least one pixel a side: 10 by 30 units at a scale of 0.04 round to 0 by 1 and become 1 by
  // 1.
  const glm::ivec2 wanted = glm::max(glm::round(size * scale), Vec2(1));
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
      IMG_LoadSizedSVG_RW(source.get(), wanted.x, wanted.y), SDL_FreeSurface);
  if (!drawn) throw std::runtime_error("Cannot draw " + name + ": " + SDL_GetError());

  // The surface may differ from the size asked for, so the copy keeps to the smaller of the two on
  // each side.
  Bitmap bitmap(std::min(drawn->w, wanted.x), std::min(drawn->h, wanted.y));
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are pitch bytes apart, which can be more than their pixels take, so they are copied one
    // by one.
    const char* row = static_cast<const char*>(drawn->pixels) + y * drawn->pitch;
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(glm::u8vec4));
  }
  return bitmap;
}

}  // namespace engine
