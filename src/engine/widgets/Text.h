#pragma once

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class Sprite;

/// Shows words, with the markup of RichText.
class Text : public Graphic {
public:
  static void Register(Registry& types);

  Text() { blocksPointer = false; }

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  /// Without markup.
  std::string PlainText() const { return Parsed().Plain(); }
  float FontSize() const { return size; }
  void SetFontSize(float value);
  Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color value) { outlineColor = value; }
  /// Whether markup is obeyed; turn it off for what the player types.
  void SetRich(bool value);

  /// The width of the text on unbroken lines at its full size.
  float PreferredWidth() const;
  /// The id of the link under a screen pixel, if any.
  std::optional<std::string> LinkAt(Vec2 screenPoint);
  /// The text as it stands in its frame; positions are from the frame's upper left corner.
  const TextLayout& Lines();

  void Paint(Painter& painter) override;
  std::optional<float> ContentWidth() const override { return PreferredWidth(); }
  std::optional<float> ContentHeight(float width) const override;

private:
  struct Mark {
    Rect rect;
    Rect uv;
    std::optional<Color> color;
  };

  /// The quads of the text, which hold while the density and the atlas stay the same.
  struct Marks {
    float density = 0;
    int generation = 0;
    std::vector<Mark> outlines;
    std::vector<Mark> letters;
    std::vector<Mark> icons;
    std::vector<Mark> underlines;
  };

  void Changed();
  const RichText& Parsed() const;
  TextLayout::Options Options(Vec2 box) const;
  const Marks& MarksAt(float density);

  std::string text;
  Font font = Font::Body;
  float size = 20;
  float minSize = 0;  ///< Above 0, the type shrinks as far as this to fit the frame.
  Anchor align;
  bool wrap = false;
  float lineSpacing = 1.2f;
  bool fixedDigits = false;
  bool rich = true;
  float outline = 0;  ///< Its width, as a share of the type size.
  float shadow = 0;   ///< How far the outline is drawn out downwards, likewise.
  Color outlineColor{0, 0, 0, 1};

  mutable std::optional<RichText> parsed;
  mutable std::optional<float> preferredWidth;
  std::optional<TextLayout> lines;
  Vec2 linesBox{0};
  Marks marks;
};

/// Words that stand in the 3D scene by themselves. Scale the object: a unit of type is a unit of space.
class WorldText : public Text {
public:
  static void Register(Registry& types);
};

}  // namespace engine
