/*
 * Turns hexadecimal colour text into channels, refusing it when parsing stops before the last
 * character.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into ff0000 and alpha 128/255.
  return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.0f);
}

}  // namespace engine
