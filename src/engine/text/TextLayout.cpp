/*
 * Sets styled characters in lines within a box and finds characters and carets by point. The
 * constructor measures, and while the text overflows and may still shrink, it lowers the type size
 * and measures again; only then are the pens placed. Places keep the index of their character,
 * which hit tests and carets rely on.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr float tolerance = 0.01f;
constexpr float iconAdvance = 1.2f;
/// Half the height of a capital: capitals and digits sit in the middle of their line.
constexpr float middleAboveBaseline = 0.36f;

bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >> 8) == 0xFF; }

/// Chinese breaks between any two characters, except that punctuation clings to its words, and an icon to the
/// amount after it: a price is never split from its currency.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view closers = U"，。、！？：；）》」』】”’…%,.!?:;)";
  constexpr std::u32string_view openers = U"（《「『【“‘(";
  if (IsBlank(after)) return false;
  if (before == ' ') return true;
  if (before == RichText::IconCode) return false;
  if (closers.find(after) != closers.npos || openers.find(before) != openers.npos) return false;
  return IsIdeographic(before) || IsIdeographic(after);
}

float Advance(const RichText::Character& character, Font font, bool fixedDigits) {
  if (character.icon >= 0) return iconAdvance;
  if (character.code < ' ') return 0;
  const bool digit = character.code >= '0' && character.code <= '9';
  return GlyphAdvance(font, digit && fixedDigits ? '0' : character.code);
}

}  // namespace

TextLayout::TextLayout(const RichText& text, const Options& options) : typeSize(options.size) {
  Measure(text, options);
  // A single line may stand taller than its box: its leading is empty space.
  const auto overflows = [&] {
    const float height = lines.size() > 1 ? size.y : typeSize * 0.8f;
    return size.x > options.box.x + tolerance || height > options.box.y + tolerance;
  };
  while (options.minSize > 0 && typeSize > options.minSize && overflows()) {
    // At 40 the step is 2, below 32 it is 1. The last step lands on minSize, which ends the loop
    // even if the text still overflows.
    typeSize = std::max(options.minSize, typeSize - std::max(1.0f, std::floor(typeSize / 16)));
    Measure(text, options);
  }
  Position(options);
}

void TextLayout::Measure(const RichText& text, const Options& options) {
  places.clear();
  for (const RichText::Character& character : text.characters) {
    const Font font = character.bold ? Font::Title : options.font;
    const float own = typeSize * character.scale;
    places.push_back({{}, Advance(character, font, options.fixedDigits) * own, own, font});
  }

  lines.clear();
  for (std::size_t begin = 0; begin < places.size(); begin = lines.back().end) {
    lines.push_back(FillLine(text, begin, options.wrap ? options.box.x : unbounded));
  }
  // An empty text, or one that ends in a line break, gets an empty last line of the plain type
  // size, so that the caret has somewhere to stand.
  if (places.empty() || text.characters.back().code == '\n') {
    lines.push_back({places.size(), places.size(), 0, typeSize});
  }

  size = {};
  for (const Line& line : lines) {
    size.x = std::max(size.x, line.width);
    size.y += line.typeSize * options.lineSpacing;
  }
}

TextLayout::Line TextLayout::FillLine(const RichText& text, std::size_t begin, float width) const {
  Line line{begin, begin};
  Line atLastBreak;
  float pen = 0;
  for (std::size_t i = begin; i < places.size(); ++i) {
    const char32_t code = text.characters[i].code;
    // Remembers the line as it stood before this character. With advances of 10 and a width of 45,
    // "ab cd" overflows at d, where the pen reaches 50, and falls back to the break before c: end
    // 3, width 20, the trailing space not counted.
    if (i > begin && MayBreakBetween(text.characters[i - 1].code, code)) atLastBreak = line;
    pen += places[i].advance;
    if (!IsBlank(code)) {
      // A word too long for the line is cut where it overflows. The first character is taken
      // however wide it is, or Measure would never get past it.
      if (pen > width + tolerance && i > begin) return atLastBreak.end > begin ? atLastBreak : line;
      line.width = pen;
    }
    line.end = i + 1;
    line.typeSize = std::max(line.typeSize, places[i].size);
    if (code == '\n') break;
  }
  return line;
}

void TextLayout::Position(const Options& options) {
  // An unbounded side takes the text's own size, since infinity times an alignment of 0 is not a
  // number.
  const glm::vec2 box{std::isinf(options.box.x) ? size.x : options.box.x,
                      std::isinf(options.box.y) ? size.y : options.box.y};
  float top = (size.y - box.y) * (1 - options.align.y);
  for (const Line& line : lines) {
    const float height = line.typeSize * options.lineSpacing;
    // At size 20 with a spacing of 1.2, the first baseline of text aligned to the top lies at -12
    // - 7.2 = -19.2.
    end = {(box.x - line.width) * options.align.x, top - height / 2 - line.typeSize * middleAboveBaseline};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      places[i].pen = end;
      end.x += places[i].advance;
    }
    top -= height;
  }
}

int TextLayout::CharacterAt(glm::vec2 point) const {
  // Neighbouring lines can overlap here: at size 20 the band runs from 6 below the baseline to 20
  // above, while lines are 24 apart by default. The upper line comes first and wins.
  const auto hit = std::ranges::find_if(places, [&](const Place& place) {
    const glm::vec2 offset = point - place.pen;
    return offset.x >= 0 && offset.x < place.advance && offset.y > -0.3f * place.size &&
           offset.y < place.size;
  });
  return hit == places.end() ? -1 : static_cast<int>(hit - places.begin());
}

std::size_t TextLayout::NearestCaret(glm::vec2 point) const {
  // The right line matters more than the right column.
  const auto distance = [&](std::size_t index) {
    const glm::vec2 offset = point - CaretPoint(index);
    // Pairs compare their first part first, so the column decides only between carets at the same
    // height.
    return std::pair(std::abs(offset.y - typeSize * middleAboveBaseline), std::abs(offset.x));
  };
  std::size_t nearest = 0;
  for (std::size_t index = 1; index <= places.size(); ++index) {
    if (distance(index) < distance(nearest)) nearest = index;
  }
  return nearest;
}

}  // namespace engine
