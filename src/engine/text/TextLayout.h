#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// A text set in lines inside a box. Positions are from the box's upper left corner, y up.
class TextLayout {
public:
  static constexpr float unbounded = std::numeric_limits<float>::infinity();

  struct Options {
    Font font = Font::Body;
    float size = 20;
    float minSize = 0;  ///< Above 0, the type shrinks as far as this to fit the box.
    float lineSpacing = 1.2f;
    bool wrap = false;
    bool fixedDigits = false;  ///< Keeps a running counter from jittering.
    glm::vec2 box{unbounded};
    glm::vec2 align{0, 1};  ///< (0, 0) is the lower left, (1, 1) the upper right.
  };

  /// Where the character of the same index stands.
  struct Place {
    glm::vec2 pen{};  ///< The left end of its baseline.
    float advance = 0;
    float size = 0;
    Font font = Font::Body;
  };

  TextLayout() = default;
  TextLayout(const RichText& text, const Options& options);

  const std::vector<Place>& Places() const { return places; }
  glm::vec2 Size() const { return size; }
  float TypeSize() const { return typeSize; }
  std::size_t LineCount() const { return lines.size(); }

  /// The index of the character under a point, or -1.
  int CharacterAt(glm::vec2 point) const;
  /// The baseline point in front of a character; past the last, the end of the text.
  glm::vec2 CaretPoint(std::size_t index) const { return index < places.size() ? places[index].pen : end; }
  std::size_t NearestCaret(glm::vec2 point) const;

private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float typeSize = 0;
  };

  void Measure(const RichText& text, const Options& options);
  Line FillLine(const RichText& text, std::size_t begin, float width) const;
  void Position(const Options& options);

  std::vector<Place> places;
  std::vector<Line> lines;
  glm::vec2 size{};
  glm::vec2 end{};
  float typeSize = 0;
};

}  // namespace engine
