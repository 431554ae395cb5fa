#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/plans/Ways.h"

namespace tools::plans {

/// All that stands still in a city: the plan's props, street furniture, and groves on the ground left over.
class Scenery {
public:
  static bool Knows(const std::string& prop);

  /// Nothing is planted outside `inSight`.
  Scenery(const Plan& plan, const Ways& ways, const Polygon& inSight);

  /// Merged by square of the map, so that what is out of view costs nothing.
  const std::map<std::pair<int, int>, models::Shape>& Squares() const { return squares; }
  /// Street lamps are switched one by one, so only their posts are in the squares.
  const Line& Lamps() const { return lamps; }

private:
  /// Ground that is taken: all within `radius` of a line.
  struct Claim {
    Segment line;
    double radius;
  };

  void ClaimWays(const Ways& ways);
  void Furnish(const Segment& street);
  void Plant(const Plan::Grove& grove, const Polygon& inSight);
  void Place(const Plan::Prop& prop);
  const models::Shape& Model(const std::string& name);

  bool IsClaimed(Point place, double radius) const;
  bool IsOpenGround(Point place, double radius) const;
  bool HidesADoor(Point place, double height) const;
  /// The same on every machine, which the standard distributions are not.
  double Chance() { return static_cast<double>(random()) / std::mt19937::max(); }
  const std::string& OneOf(const std::vector<std::string>& names) { return names[random() % names.size()]; }

  const Plan& plan;
  std::vector<Segment> approaches;
  std::vector<Claim> roads;
  std::vector<Claim> claims;
  std::vector<Area> plots;
  std::vector<Area> planted;
  std::map<std::string, models::Shape> drawn;
  std::mt19937 random;
  std::map<std::pair<int, int>, models::Shape> squares;
  Line lamps;
};

}  // namespace tools::plans
