#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "tools/geometry/Polygon.h"
#include "tools/models/Building.h"

namespace tools::plans {

using Line = std::vector<Point>;

/// A street, a footpath or a ferry.
struct Way {
  Line line;
  std::string place;  ///< Where the plan writes it: "file:line".
};

/// An upright rectangle of ground.
struct Area {
  static Area Around(Point middle, double side) { return {middle - side / 2, middle + side / 2}; }

  Point Middle() const { return (min + max) / 2.0; }
  Point Size() const { return max - min; }
  bool Contains(Point point, double margin = 0) const;
  Area Including(const Area& other) const;

  Point min{0};
  Point max{0};
};

/// A building and where it stands.
struct Lot {
  Area Ground() const { return Area::Around(middle, model.lot); }
  Point Door() const { return middle + Point(model.door.x, model.door.z); }
  /// The way out of the door.
  Point Outwards() const { return facing == models::Facing::West ? Point(-1, 0) : Point(0, -1); }

  std::string name;
  Point middle{0};
  models::Facing facing = models::Facing::South;
  models::BuildingModel model;
  std::string place;  ///< Where the plan writes it: "file:line".
};

/// A city as its designer wrote it down. docs/city-plans.md describes the file.
struct Plan {
  enum class Shore { Beach, Quay };
  enum class Cover { Paving, Gravel, Meadow, Wheat, Cabbages, Lavender, Heath };

  struct Land {
    Shore shore;
    Polygon outline;
  };
  struct Block {
    std::string name;
    std::vector<Lot> lots;
  };
  struct Patch {
    Cover cover;
    Area area;
  };
  struct Prop {
    std::string name;
    Point place{0};
    double yaw = 0;
    double scale = 1;
  };
  /// Props strewn over whatever ground is left in an area.
  struct Grove {
    Area area;
    double spacing;
    std::vector<std::string> props;
    double scale = 1;
  };

  /// The cities that the game has (design/Cities.yaml), and so those that a plan can lay out.
  static constexpr std::array Cities{"City1", "City2"};

  /// Throws engine::AssetError, naming the line at fault.
  static Plan Read(const engine::Node& file);
  /// Throws engine::AssetError, naming the file, when it cannot be read.
  static Plan Load(const std::filesystem::path& file);

  /// Those of every block, in order.
  std::vector<const Lot*> Lots() const;
  /// None at sea.
  const Land* LandAt(Point point) const;

  std::string city;
  Point start{0};  ///< Where the camera first looks.
  Point monument{0};
  Lot factory;
  std::vector<Block> blocks;
  std::vector<Land> lands;
  std::vector<Way> streets;
  std::vector<Way> footpaths;
  std::vector<Way> ferries;
  std::vector<Patch> patches;
  std::vector<Prop> props;
  std::vector<Grove> groves;
  std::vector<engine::Node> objects;  ///< Put into the map as they are written.
};

}  // namespace tools::plans
