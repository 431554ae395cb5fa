/*
 * Reads and writes the variant behind JsonValue. ToJson collects into one string that AppendJson
 * passes down through lists and maps, while texts and keys share AppendText for their escapes.
 * Lookups and conversions answer a wrong type with null or nothing instead of throwing.
 */
#include "publisher_sdk/json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/format/NumberFormat.h"
#include "engine/text/Utf8.h"

namespace Tessaly::Sdk {
namespace {

void AppendEscaped(std::string& json, char32_t code) {
  // The two strings run in parallel: a line feed is at index 4 of the first, and index 4 of the
  // second is n. Change them together.
  constexpr std::u32string_view Special = U"\"\\\b\f\n\r\t";
  constexpr std::string_view Letters = "\"\\bfnrt";
  if (const auto index = Special.find(code); index != Special.npos) {
    json += {'\\', Letters[index]};
  } else if (code > 0xFFFF) {
    // JSON escapes have four hex digits, so larger codes are split into a surrogate pair: 0x1F600
    // gives d83d and de00. Both halves are below 0x10000, so the recursion ends there.
    AppendEscaped(json, 0xD800 + ((code - 0x10000) >> 10));
    AppendEscaped(json, 0xDC00 + (code & 0x3FF));
  } else {
    fmt::format_to(std::back_inserter(json), "\\u{:04x}", static_cast<unsigned>(code));
  }
}

void AppendText(std::string& json, std::string_view text) {
  // Bytes of multi-byte characters fail this test whether char is signed or not, and so does the
  // delete character; they all reach the escapes.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  json += '"';
  while (!text.empty()) {
    const auto plain = std::ranges::find_if_not(text, isPlain) - text.begin();
    json += text.substr(0, plain);
    text.remove_prefix(plain);
    // Take has to remove the character from the front of text, or the loop would not end.
    if (!text.empty()) AppendEscaped(json, engine::utf8::Take(text));
  }
  json += '"';
}

}  // namespace

JsonValue::JsonValue(OptionalText text) {
  // A missing text leaves the value null, while an empty one is stored as a text.
  if (text) value = std::move(*text);
}

OptionalText JsonValue::Text() const {
  const auto* text = As<std::string>();
  return text ? OptionalText(*text) : std::nullopt;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  // A shared null to refer to, so lookups can be chained through missing members. A reference to a
  // found member lasts only while its map is unchanged.
  static const JsonValue none;
  const auto* map = As<Map>();
  if (!map) return none;
  const auto member = std::ranges::find(*map, key, &Map::value_type::first);
  return member == map->end() ? none : member->second;
}

std::string JsonValue::ToJson() const {
  std::string json;
  AppendJson(json);
  return json;
}

std::string JsonValue::ToString() const { return As<std::string>() ? *As<std::string>() : ToJson(); }

void JsonValue::AppendJson(std::string& json) const {
  if (const auto* text = As<std::string>()) {
    AppendText(json, *text);
  } else if (const auto* flag = As<bool>()) {
    json += *flag ? "true" : "false";
  } else if (const auto* narrow = As<std::int32_t>()) {
    json += std::to_string(*narrow);
  } else if (const auto* wide = As<std::int64_t>()) {
    // Both widths of whole number are written alike, so after parsing again a 32-bit value comes
    // back with 64.
    json += std::to_string(*wide);
  } else if (const auto* number = As<double>(); number && std::isfinite(*number)) {
    // A non-finite number fails the condition above, matches none of the later types and ends at
    // null.
    json += engine::FormatNumber(*number, "R");
  } else if (const auto* list = As<List>()) {
    json += '[';
    for (const JsonValue& item : *list) {
      // Compares addresses, not values, to find the first item, so equal items still get their
      // commas.
      if (&item != &list->front()) json += ',';
      item.AppendJson(json);
    }
    json += ']';
  } else if (const auto* map = As<Map>()) {
    json += '{';
    for (const auto& member : *map) {
      if (&member != &map->front()) json += ',';
      AppendText(json, member.first);
      json += ':';
      member.second.AppendJson(json);
    }
    json += '}';
  } else {
    json += "null";
  }
}

}  // namespace Tessaly::Sdk
