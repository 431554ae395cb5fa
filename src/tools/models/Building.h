#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/models/shapes/Shape.h"

namespace engine {
class Node;
}

namespace tools::models {

inline constexpr int StageCount = 3;

/// Which way the door looks. The camera sees both.
enum class Facing {
  South,  ///< Towards -z.
  West,   ///< Towards -x.
};

/// All that a city plan says about one building.
struct Recipe {
  /// From `{family: cottage, seed: 3, lot: 5, facing: west}`. Only the family is required; other keys are
  /// ignored.
  static Recipe Read(const engine::Node& node);

  std::string family;
  int seed = 0;    ///< From 0 up. Consecutive seeds differ in form and in colour.
  double lot = 0;  ///< The side of its square lot; 0 takes the size that the family was drawn for.
  Facing facing = Facing::South;
};

/// A part that moves or changes colour. It is the same at every stage, and has its pivot at its origin.
struct Piece {
  enum class Role {
    Carousel,    ///< Turns about its up axis once lit.
    Wheel,       ///< Turns about its forward axis once lit.
    Cabin,       ///< Hangs from the wheel before it, and is kept upright.
    Carriage,    ///< Runs along the building's track, facing +z.
    Rotor,       ///< Always turns about its forward axis.
    HourHand,    ///< Points at twelve, and turns about z.
    MinuteHand,  ///< Belongs to the hour hand before it.
    Led,         ///< White lamps to be tinted.
  };

  Role role;
  Shape shape;
  Vec3 position{0};  ///< From the middle of the lot.
  double yaw = 0;
};

/// A building at each of its stages, standing on the middle of its lot, garden and paving included.
struct BuildingModel {
  struct Stage {
    Shape shape;
    double height = 0;  ///< Of its highest point, moving pieces included.
  };

  /// A stage with its pieces at rest, as one shape.
  Shape Assembled(int stage) const;

  std::array<Stage, StageCount> stages;
  std::vector<Piece> pieces;
  std::vector<Vec3> track;  ///< The closed path of the carriages, if any.
  double lot = 0;
  Vec3 door{0};  ///< On the ground before the entrance.
};

/// Throws when the family is unknown.
BuildingModel MakeBuilding(const Recipe& recipe);
std::vector<std::string> FamilyNames();

}  // namespace tools::models
