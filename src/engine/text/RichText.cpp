/*
 * Resolves markup into a flat list of characters that each carry their whole style. The parser
 * walks the text once, keeping the current style and a stack of the styles outside each open tag,
 * and stamps the current style on each character it adds. Link and icon values go to a list of
 * names, which characters refer to by index. A tag that cannot be read stays in the text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::optional<std::uint32_t> ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, std::uint32_t> named[] = {
      {"white", 0xFFFFFFFF}, {"black", 0x000000FF},  {"red", 0xE8504BFF},    {"green", 0x3FA535FF},
      {"blue", 0x2E8BE0FF},  {"yellow", 0xFFD83DFF}, {"orange", 0xF58A1FFF}, {"purple", 0x9355DDFF}};
  for (auto [name, color] : named) {
    if (name == text) return color;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t color = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, color, 16).ptr != end) return {};
  // "#3FA535" reads as 0x3FA535 and becomes 0x3FA535FF, fully opaque; nine characters bring their
  // own alpha.
  return text.size() == 7 ? color << 8 | 0xFF : color;
}

std::optional<float> ParseScale(std::string_view text, float typeSize) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  if (number <= 0 || typeSize <= 0) return {};
  // At a type size of 20, "24" gives 1.2 and "150%" gives 1.5; "999" would give 49.95 and is held
  // at 8.
  return std::min(static_cast<float>(number) / (text.ends_with('%') ? 100 : typeSize), 8.0f);
}

class Parser {
public:
  explicit Parser(float typeSize) : typeSize(typeSize) {}

  RichText Read(std::string_view markup) {
    while (!markup.empty()) {
      const auto end = markup.front() == '<' ? markup.find('>') : markup.npos;
      // A failed ReadTag changes nothing. Only the '<' is then taken as text and reading goes on
      // right behind it, so a real tag further along is still found.
      if (end != markup.npos && ReadTag(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
      } else {
        Add(utf8::Take(markup));
      }
    }
    return std::move(text);
  }

private:
  RichText::Character& Add(char32_t code) {
    style.code = code;
    return text.characters.emplace_back(style);
  }

  int Name(std::string_view name) {
    text.names.emplace_back(name);
    return static_cast<int>(text.names.size()) - 1;
  }

  bool ReadTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));

    const auto equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
      value = value.substr(1, value.size() - 2);
    }
    if (name == "br") {
      Add('\n');
    } else if (name == "icon") {
      // The icon is set on the added character alone; the current style keeps -1, so the text that
      // follows is not marked as an icon.
      Add(RichText::IconCode).icon = Name(value);
    } else {
      return Open(name, value);
    }
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    RichText::Character inner = style;
    if (name == "b") {
      inner.bold = true;
    } else if (name == "u") {
      inner.underlined = true;
    } else if (name == "link") {
      inner.link = Name(value);
    } else if (auto color = ParseColor(value); color && name == "color") {
      inner.color = color;
    } else if (auto scale = ParseScale(value, typeSize); scale && name == "size") {
      inner.scale = *scale;
    } else {
      return false;
    }
    // Stores the style outside the tag while the new one takes over. The name is a view into the
    // markup, which must outlive the parser.
    open.emplace_back(name, std::exchange(style, inner));
    return true;
  }

  /// Also ends whatever was opened inside the tag and left open.
  bool Close(std::string_view name) {
    // Searches from the innermost tag. If bold is opened and then underline, closing bold drops
    // both entries, and a later closing underline finds nothing and shows as text.
    const auto tag = std::find_if(open.rbegin(), open.rend(), [&](auto& each) { return each.first == name; });
    if (tag == open.rend()) return false;
    style = tag->second;
    open.erase(tag.base() - 1, open.end());
    return true;
  }

  float typeSize;
  RichText text;
  RichText::Character style;
  std::vector<std::pair<std::string_view, RichText::Character>> open;  ///< With the style outside each.
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float typeSize) { return Parser(typeSize).Read(markup); }

RichText RichText::Literal(std::string_view text) {
  RichText result;
  while (!text.empty()) result.characters.push_back({utf8::Take(text)});
  return result;
}

std::string RichText::Plain() const {
  std::u32string words;
  for (const Character& character : characters) {
    // A U+FFFC written in the text itself has no icon index, so it stays.
    if (character.icon < 0) words += character.code;
  }
  return utf8::Encode(words);
}

}  // namespace engine
