/*
 * Lays out marked-up words, builds textured quads for them and paints those. The work passes
 * through caches: the parsed text, the lines for one frame size, then the marks for one pixel
 * density and atlas generation. A setter that affects the layout calls Changed, which drops the
 * first caches; Lines then makes the marks stale when it lays out anew. Marks are kept relative to
 * the frame's upper left corner, and the frame's position and the text's own colour come in only
 * when painting.
 */
#include "engine/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

// In atlas pixels. Larger type reuses a glyph of this size, stretched.
constexpr int largestGlyph = 256;

// The low byte is the alpha: 0xFF000080 gives the colour FF0000 at 128 / 255, about 0.5.
Color Unpack(std::uint32_t rgba) { return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255); }

}  // namespace

void Text::Register(Registry& types) {
  types.Enum<Font>("engine.Font", {"Body", "Title"});
  types.Class<Text, Graphic>("engine.Text")
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("size", &Text::size)
      .Field("minSize", &Text::minSize)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("fixedDigits", &Text::fixedDigits)
      .Field("rich", &Text::rich)
      .Field("outline", &Text::outline)
      .Field("shadow", &Text::shadow)
      .Field("outlineColor", &Text::outlineColor)
      .Property("Text", &Text::GetText, &Text::SetText)
      .Property("FontSize", &Text::FontSize, &Text::SetFontSize);
}

void WorldText::Register(Registry& types) {
  types.Class<WorldText, Text>("engine.WorldText").Requires<WorldCanvas>();
}

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Changed();
}

void Text::SetFontSize(float value) {
  // The exchange stores the new value and hands back the old one for the comparison.
  if (std::exchange(size, value) != value) Changed();
}

void Text::SetRich(bool value) {
  if (std::exchange(rich, value) != value) Changed();
}

void Text::Changed() {
  // Parsing takes the type size as well as the text, so a new size has to drop this too.
  parsed.reset();
  preferredWidth.reset();
  lines.reset();
  if (GetFrame().FollowsContent()) GetFrame().InvalidateContent();
}

const RichText& Text::Parsed() const {
  if (!parsed) parsed = rich ? RichText::Parse(text, size) : RichText::Literal(text);
  return *parsed;
}

TextLayout::Options Text::Options(Vec2 box) const {
  return {font, size, minSize, lineSpacing, wrap, fixedDigits, box, align.Middle()};
}

float Text::PreferredWidth() const {
  if (!preferredWidth) preferredWidth = TextLayout(Parsed(), Options(Vec2(TextLayout::unbounded))).Size().x;
  return *preferredWidth;
}

std::optional<float> Text::ContentHeight(float width) const {
  // At the full size, so that a line that shrinks does not move its neighbours.
  TextLayout::Options options = Options({width, TextLayout::unbounded});
  // A minimum of 0 turns shrinking off.
  options.minSize = 0;
  return TextLayout(Parsed(), options).Size().y;
}

const TextLayout& Text::Lines() {
  const Vec2 box = GetFrame().Size();
  if (!lines || linesBox != box) {
    lines.emplace(Parsed(), Options(box));
    linesBox = box;
    // Marks hold positions from the old lines. A density of 0 matches no real one, so MarksAt
    // builds them again.
    marks.density = 0;
  }
  return *lines;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) {
  const int index =
      Lines().CharacterAt(GetFrame().FromScreen(screenPoint) - GetFrame().LocalRect().UpperLeft());
  // A character's link is an index into the names of the parsed text, the table that icons use
  // too; below 0 there is none.
  const int link = index < 0 ? -1 : Parsed().characters[index].link;
  return link < 0 ? std::nullopt : std::optional(Parsed().names[link]);
}

const Text::Marks& Text::MarksAt(float density) {
  Atlas& atlas = Atlas::Instance();
  // Lines must be called before the check below, since it is what resets the density when the text
  // or the frame has changed.
  const std::vector<TextLayout::Place>& places = Lines().Places();
  if (marks.density == density && marks.generation == atlas.Generation()) return marks;

  // This also empties the four lists. The generation is noted before glyphs are requested, so if a
  // request changes it, the next call sees a mismatch and builds again.
  marks = {density, atlas.Generation()};
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Places and characters run in parallel: the same index means the same character.
    const RichText::Character& character = Parsed().characters[i];
    const TextLayout::Place& place = places[i];
    const auto own = character.color ? std::optional(Unpack(*character.color)) : std::nullopt;
    const float finePixels = place.size * density * Atlas::Oversampling(place.size * density * 2);

    if (character.underlined) {
      const Vec2 start = place.pen - Vec2(0, place.size * 0.18f);
      marks.underlines.push_back({{start, start + Vec2(place.advance, place.size * 0.07f)}, {}, own});
    }
    if (character.icon >= 0) {
      if (const auto* icon = Assets::Find<Sprite>(Parsed().names[character.icon])) {
        const Vec2 middle = place.pen + Vec2(place.advance / 2, place.size * 0.36f);
        // The longer side comes to 1.16 of the type size: an icon of 100 by 50 at size 20 gets
        // halves of 11.6 and 5.8, so it is 23.2 by 11.6.
        const Vec2 half = icon->Size() / std::max(icon->Size().x, icon->Size().y) * place.size * 0.58f;
        marks.icons.push_back(
            {{middle - half, middle + half}, atlas.Picture(*icon, finePixels * 1.16f / icon->Size().y).uv});
      }
    } else if (character.code > ' ') {
      // Whole pixel sizes let letters of nearly the same size ask for the same glyph. The unit
      // below converts back: size 20 at 40 pixels makes a pixel 0.5 units, so an outline of 0.1 is
      // 2 units, or 4 pixels.
      const int pixels = std::clamp(static_cast<int>(std::lround(finePixels)), 4, largestGlyph);
      const float unit = place.size / static_cast<float>(pixels);
      // A narrow digit stands in the middle of its fixed width.
      const Vec2 pen =
          place.pen + Vec2((place.advance - GlyphAdvance(place.font, character.code) * place.size) / 2, 0);
      const auto mark = [&](float width) {
        const auto glyph =
            atlas.Glyph(place.font, character.code, pixels, static_cast<int>(std::lround(width / unit)));
        return Mark{{pen + glyph.bounds.min * unit, pen + glyph.bounds.max * unit}, glyph.uv, own};
      };
      marks.letters.push_back(mark(0));
      // A shadow without an outline needs this mark as well, then with a width of 0.
      if (outline > 0 || shadow > 0) marks.outlines.push_back(mark(outline * place.size));
    }
  }
  return marks;
}

void Text::Paint(Painter& painter) {
  // MarksAt has called Lines by the time it returns, which is why the lines can be used directly
  // further down.
  const Marks& all = MarksAt(painter.Density());
  const Vec2 corner = GetFrame().LocalRect().UpperLeft();
  Texture* atlas = &Atlas::Instance().GetTexture();
  Texture* pictures = Atlas::Instance().PicturePage();
  const auto paint = [&](const Mark& mark, Texture* texture, Color tint, float drop = 0) {
    const Vec2 offset = corner - Vec2(0, drop);
    painter.Quad({mark.rect.min + offset, mark.rect.max + offset}, texture, mark.uv,
                 tint.WithAlpha(tint.a * color.a));
  };
  // The paint helper multiplies by the text's alpha. Left in here, an alpha of 0.5 would count
  // twice and give 0.25.
  const Color plain = color.WithAlpha(1);

  // All outlines go down before the first letter, so that the outline of one letter does not cover
  // its neighbour.
  for (const Mark& mark : all.outlines) {
    if (shadow > 0) paint(mark, atlas, outlineColor, shadow * lines->TypeSize());
    if (outline > 0) paint(mark, atlas, outlineColor);
  }
  for (const Mark& mark : all.letters) paint(mark, atlas, mark.color.value_or(plain));
  for (const Mark& mark : all.icons) paint(mark, pictures, Color());
  for (const Mark& mark : all.underlines) paint(mark, nullptr, mark.color.value_or(plain));
}

}  // namespace engine
