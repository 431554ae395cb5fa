/*
 * Draws text as flat pen strokes, centred on x = 0. Each letter is a string of keys: GridPoint
 * turns a key into a place, and Stroke joins neighbouring keys with a bar.
 */
#include <map>

#include <glm/geometric.hpp>

#include "tools/models/shapes/Primitives.h"

namespace tools::models {
namespace {

/// Pen strokes over a grid numbered like a telephone's keys; a blank lifts the pen.
const std::map<char, std::string_view> Strokes{
    {'A', "7139 46"},  {'B', "7136 4697"}, {'C', "3179"},     {'E', "3179 45"}, {'F', "317 45"},
    {'H', "17 39 46"}, {'I', "28"},        {'L', "179"},      {'M', "71539"},   {'N', "7193"},
    {'O', "13971"},    {'P', "71364"},     {'R', "71364 59"}, {'S', "314697"},  {'T', "13 28"},
    {'U', "1793"},     {'X', "19 37"},     {'Y', "153 58"},   {'1', "28"},      {'2', "136479"},
    {'.', "88"},       {'-', "45"}};

Vec2 GridPoint(char key) {
  // Key 6, for example, is row 1 and column 2, which gives {0.22, 0.5}.
  const int row = (key - '1') / 3, column = (key - '1') % 3;
  return {(column - 1) * 0.22, 0.9 - row * 0.4};
}

Shape Stroke(Vec2 from, Vec2 to, Paint paint) {
  // Bars run 0.1 past either end, so that strokes fill their corners. Equal ends, as in the full
  // stop, have no direction to normalize and give a square of 0.2.
  const Vec2 along = 0.1 * (from == to ? Vec2(0, 1) : glm::normalize(to - from)), across(-along.y, along.x);
  return Cutout({from - along - across, from - along + across, to + along + across, to + along - across},
                paint);
}

}  // namespace

Shape Lettering(std::string_view text, double height, Paint paint) {
  Shape line;
  double x = 0;
  for (char letter : text) {
    // A character without an entry, such as a lower-case letter, throws std::out_of_range.
    const std::string_view keys = Strokes.at(letter);
    const double advance = keys.size() == 2 ? 0.4 : 0.82;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (keys[i - 1] == ' ' || keys[i] == ' ') continue;
      line += Stroke(GridPoint(keys[i - 1]), GridPoint(keys[i]), paint).At(x + advance / 2, 0, 0);
    }
    x += advance;
  }
  // "X1" is 0.82 + 0.4 wide, so it moves by -0.61 before it is scaled.
  return line.At(-x / 2, 0, 0).Scale(height);
}

}  // namespace tools::models
