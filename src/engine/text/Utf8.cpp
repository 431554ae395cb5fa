/*
 * Converts between UTF-8 bytes and code points, decoding one character at a time through Take.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::utf8 {

char32_t Take(std::string_view& text) {
  constexpr char32_t replacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text to begin the next character: E4 B8 41 reads as U+FFFD,
    // then 'A'.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character <= 0x10FFFF ? character : replacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast below keeps the low byte: U+4E2D has two trailing bytes, so E0 joined with 4 gives
    // E4, then B8 AD.
    const unsigned lead = trailing == 0 ? 0 : 0xFF80u >> trailing;
    text += static_cast<char>(lead | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace engine::utf8
