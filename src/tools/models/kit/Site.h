#pragma once

#include <string_view>
#include <vector>

#include "tools/models/Building.h"
#include "tools/models/shapes/Primitives.h"

namespace tools::models {

/// Paints that go together on one building.
struct Scheme {
  /// For window frames: the trim, unless the wall is so pale and warm that lit glass would be lost in it.
  Paint Sash() const;

  Paint wall;
  Paint annex;
  Paint roof;
  Paint accent;
  Paint trim = White;
};

/// What a family is told about the building to draw. It always draws it facing south.
struct Site {
  /// One of `count` forms, taken in turn by consecutive seeds.
  int Form(int count) const { return seed % count; }
  /// The value for this stage.
  template <class T>
  T ByStage(T first, T second, T third) const {
    return stage == 0 ? first : stage == 1 ? second : third;
  }
  /// Lettering that still reads from the left after a building facing west has been mirrored.
  Shape Sign(std::string_view text, double height, Paint paint) const;

  int seed = 0;
  int stage = 0;
  Scheme scheme;
  bool mirrored = false;
};

Scheme SchemeFor(int seed);

/// A kind of building.
struct Family {
  std::string_view name;
  double lot;
  Vec2 door;  ///< (x, z)
  Shape (*draw)(const Site&);
  std::vector<Piece> (*pieces)(const Site&) = nullptr;
  std::vector<Vec3> (*track)() = nullptr;
};

}  // namespace tools::models
