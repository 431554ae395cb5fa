/*
 * Expands a format string in one pass, copying plain text and handing the inside of each brace
 * pair to FormatItem. That splits the item at its first colon and the comma before it, then lets
 * the argument write itself.
 */
#include "engine/format/Format.h"

#include <algorithm>
#include <cstdlib>

#include "engine/format/Parse.h"

namespace engine {
namespace {

constexpr int MaxWidth = 1000;

/// Fills in `item`, the text between one pair of braces.
std::string FormatItem(std::string_view item, FormatArguments arguments) {
  const auto colon = item.find(':');
  const auto head = item.substr(0, colon);
  const auto comma = head.find(',');
  const auto index = TryParse<int>(head.substr(0, comma));
  // No comma means width 0, while a comma followed by something unreadable gives an empty optional
  // and so an error.
  const auto width = comma == head.npos ? 0 : TryParse<int>(head.substr(comma + 1));
  if (!index || !width || *width < -MaxWidth || *width > MaxWidth) {
    throw FormatError("Malformed format item {" + std::string(item) + "}");
  }
  if (*index < 0 || *index >= std::ssize(arguments)) {
    throw FormatError("No argument for format item {" + std::string(item) + "}");
  }

  std::string text = arguments[*index].ToString(colon == item.npos ? "" : item.substr(colon + 1));
  const auto padding = std::max<std::ptrdiff_t>(0, std::abs(*width) - std::ssize(text));
  // Width 5 turns "ab" into three spaces and "ab"; width -5 puts the spaces after it.
  text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
  return text;
}

}  // namespace

std::string Format(std::string_view format, FormatArguments arguments) {
  std::string text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if (c != '{' && c != '}') {
      text += c;
    } else if (at + 1 < format.size() && format[at + 1] == c) {
      text += format[++at];
    } else {
      const auto close = format.find('}', at);
      if (c == '}' || close == format.npos) throw FormatError("Stray brace in " + std::string(format));
      text += FormatItem(format.substr(at + 1, close - at - 1), arguments);
      // Leaves the index on the closing brace, which the loop's own increment then steps over.
      at = close;
    }
  }
  return text;
}

}  // namespace engine
