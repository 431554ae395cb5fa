/*
 * Checks the text of values of the primitive kinds that the game's own values don't use, and turns
 * it into file bytes. A type's name is mapped to a kind first, then the kind and the text go in
 * together. Text that doesn't fit gives none, and throwing is left to the callers. The reader puts
 * the text it has just made through the same check, so what it accepts can be written again.
 */
#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/storage/formats/Nrbf.h"

namespace nrbf {
namespace {

/// The whole of `text` as a number, in the one way that the game writes it.
template <class Number>
std::optional<Number> Canonical(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Printing the number again and comparing gives one value one text: "007" and "-0" parse but are
  // refused. A 64-bit number takes at most 20 characters, so the buffer is long enough.
  char written[24];
  const auto [writtenEnd, _] = std::to_chars(std::begin(written), std::end(written), number);
  if (std::string_view(written, writtenEnd) != text) return std::nullopt;
  return number;
}

/// The low bytes of a number that fits in them.
template <class Width>
std::optional<std::string> Bytes(std::string_view text) {
  using Wide = std::conditional_t<std::is_signed_v<Width>, std::int64_t, std::uint64_t>;
  // Parsed at 64 bits and narrowed afterwards, so "300" is a number but no `uint8_t`. A minus sign
  // fails to parse for the unsigned widths.
  const auto number = Canonical<Wide>(text);
  if (!number || !std::in_range<Width>(*number)) return std::nullopt;
  const auto narrow = static_cast<Width>(*number);
  std::string bytes(sizeof narrow, '\0');
  std::memcpy(bytes.data(), &narrow, sizeof narrow);
  return bytes;
}

/// One character, as UTF-8 writes it.
bool IsCharacter(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  // 0xC0 and 0xC1 could start only overlong forms, and from 0xF5 on the character would lie past
  // U+10FFFF. A length of 0 matches no text, since empty text is turned away above.
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  return length == text.size() && std::ranges::all_of(text.substr(1), [](char follower) {
           return (static_cast<unsigned char>(follower) & 0xC0) == 0x80;
         });
}

/// Digits with a sign and a point, as a decimal is written.
bool IsDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto digits = [](std::string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
  };
  // A point needs digits on both sides: "-0.5" passes, ".5" and "5." don't.
  const auto point = text.find('.');
  // No decimal has more than 29 digits.
  return text.size() <= 30 && digits(text.substr(0, point)) &&
         (point == text.npos || digits(text.substr(point + 1)));
}

}  // namespace

Primitive OtherPrimitiveNamed(std::string_view type) {
  const auto named = std::ranges::find(OtherPrimitiveNames, type, &PrimitiveName::type);
  return named != std::end(OtherPrimitiveNames) ? named->primitive : Primitive::None;
}

std::optional<std::string> OtherPrimitiveBytes(Primitive primitive, std::string_view text) {
  switch (primitive) {
    case Primitive::Byte: return Bytes<std::uint8_t>(text);
    case Primitive::SByte: return Bytes<std::int8_t>(text);
    case Primitive::Int16: return Bytes<std::int16_t>(text);
    case Primitive::UInt16: return Bytes<std::uint16_t>(text);
    case Primitive::UInt32: return Bytes<std::uint32_t>(text);
    case Primitive::UInt64:
    case Primitive::DateTime: return Bytes<std::uint64_t>(text);
    case Primitive::TimeSpan: return Bytes<std::int64_t>(text);
    case Primitive::Char:
      if (IsCharacter(text)) return std::string(text);
      return std::nullopt;
    // "-1.5" becomes the byte 4 and then its four characters.
    case Primitive::Decimal:
      // A string's length, which fits in one byte here.
      if (IsDecimal(text)) return static_cast<char>(text.size()) + std::string(text);
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace nrbf
