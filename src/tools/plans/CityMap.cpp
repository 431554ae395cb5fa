/*
 * Turns a city plan into the data and meshes of its map. LayOutCityMap makes a MapBaker, which
 * first derives the ways, the walking graph, the camera's box and the scenery from the plan. Bake
 * then builds a tree of JSON objects, and the methods that need a mesh hand it to the shared files
 * and keep what they get back as the reference. The files are moved out at the end, so a baker
 * serves for one Bake.
 */
#include "tools/plans/CityMap.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "tools/geometry/ConvexHull.h"
#include "tools/plans/Ground.h"
#include "tools/plans/Measures.h"
#include "tools/plans/MovingPieces.h"
#include "tools/plans/Roadworks.h"
#include "tools/plans/Scenery.h"
#include "tools/plans/WalkingGraph.h"

namespace tools::plans {
namespace {

/// How much ground the camera shows to each side, and up and down, at its widest on a tablet.
constexpr Point WidestView{23, 43};
/// How far past the outermost buildings light and shadows reach.
constexpr double LitMargin = 24;

// Copies a node and all below it. Text stays a string even if it spells a number, and the
// container's kind is chosen before its items, so an empty map stays a map instead of turning into
// null.
Data Copied(const engine::Node& node) {
  if (node.IsNull()) return nullptr;
  if (node.IsText()) return node.text;
  Data copy = node.IsMap() ? Data::object() : Data::array();
  for (const engine::Node& item : node.items) {
    if (node.IsMap())
      copy[item.key] = Copied(item);
    else
      copy.push_back(Copied(item));
  }
  return copy;
}

Data Use(const std::string& model, const std::string& name, Point place) {
  return {{"use", "templates/city/" + model}, {"name", name}, {"position", ToData(Raised(place, 0))}};
}

Data Group(const std::string& name, const Data& children) { return {{"name", name}, {"children", children}}; }

/// The box that holds the camera: it can be brought over every building.
Area CameraBox(const Plan& plan) {
  // Starting from the start point keeps it inside the box wherever the lots lie.
  Area box = Area::Around(plan.start, 0);
  for (const Lot* lot : plan.Lots()) box = box.Including(Area::Around(lot->middle, 2));
  return box;
}

Polygon HullOf(const Line& places) {
  std::vector<engine::Vec3> points;
  for (const Point place : places) points.emplace_back(Raised(place, 0));
  Polygon hull;
  // If no hull can be computed, the points themselves serve as the outline, in the order given.
  for (const engine::Vec3 corner : ConvexHull::Compute(points).value_or(points))
    hull.corners.push_back(Flat(corner));
  return hull;
}

/// All the ground that the camera can show from within `box`.
Polygon InSightOf(const Area& box) {
  // The view lies diagonally across the map. Right is about (16.3, -16.3) and up about (30.4,
  // 30.4), so up + right reaches (46.7, 14.1) from a corner of the box.
  const Point right = normalize(Point(1, -1)) * WidestView.x, up = normalize(Point(1)) * WidestView.y;
  Line seen;
  for (const Point corner : Polygon::Rectangle(box.min, box.max).corners) {
    for (const Point reach : {up + right, up - right, right - up, -up - right})
      seen.push_back(corner + reach);
  }
  return HullOf(seen);
}

/// Puts a city's objects together, writing their meshes as it goes.
class MapBaker {
public:
  MapBaker(const Plan& plan, const std::filesystem::path& folder)
      : plan(plan),
        files(folder, plan.city),
        ways(plan),
        graph(plan, ways),
        box(CameraBox(plan)),
        scenery(plan, ways, InSightOf(box)) {}

  MapFiles Bake() {
    // The list is evaluated from left to right, so the meshes are added in this order too.
    Data children = {Terrain(), Props(), Lamps(), Factory(), Boundary()};
    children.push_back({{"name", "King"}, {"position", ToData(Raised(plan.monument, 0))}});
    for (const Plan::Block& block : plan.blocks) children.push_back(Block(block));
    for (const engine::Node& object : plan.objects) children.push_back(Copied(object));

    // The path entry below ends in the same word, so the two have to change together.
    files.AddData("Paths", Paths());
    files.AddData("", {{"use", "templates/city/City"},
                       {"data", "/" + plan.city},
                       {"path", "/maps/" + plan.city + "Paths"},
                       {"center", ToData(Raised(box.Middle(), 0))},
                       {"size", ToData(Raised(box.Size(), 0))},
                       {"reach", Reach()},
                       {"start", ToData(Raised(plan.start, 0))},
                       {"children", children}});
    // A member is not moved on return by itself, so the move is spelled out; it leaves this baker
    // without its files.
    return std::move(files);
  }

private:
  // Half the longer side plus the margin: a box of 60 by 40 gives 30 + 24 = 54.
  double Reach() const { return std::max(box.Size().x, box.Size().y) / 2 + LitMargin; }
  std::string Asset(const std::string& name) const { return "/" + plan.city + "/" + name; }

  /// A BuildingSelector, which counts from 1.
  Data Selector(const Lot& lot) const {
    // The first lot with the name wins, so names must not repeat between blocks. The second lot of
    // the first block, in a city whose name ends in 3, gives "City 3", "Block 1", "Building 2". A
    // lot found in no block gives null.
    for (std::size_t block = 0; block < plan.blocks.size(); ++block) {
      const std::vector<Lot>& lots = plan.blocks[block].lots;
      const auto found = std::ranges::find(lots, lot.name, &Lot::name);
      if (found == lots.end()) continue;
      return {"City " + plan.city.substr(plan.city.size() - 1), fmt::format("Block {}", block + 1),
              fmt::format("Building {}", found - lots.begin() + 1)};
    }
    return nullptr;
  }

  Data Paths() const {
    Data paths{{"class", "CityPathData"},
               {"normalIndices", graph.normalIndices},
               {"spawnIndices", graph.spawnIndices}};
    // The list is made by the first push_back, so without entrances the key is left out
    // altogether. The same goes for the nodes below.
    for (const auto& [name, node] : graph.entrances) paths["buildingIndices"].push_back(node);
    for (const CityNodeData& node : graph.nodes) {
      paths["nodes"].push_back({{"index", node.index},
                                {"pos", ToData(node.pos)},
                                {"vehicleType", node.vehicleType == VehicleType::Ship ? "Ship" : "None"},
                                {"nearbyNodes", node.nearbyNodes},
                                {"path", node.path}});
    }
    return paths;
  }

  Data Terrain() {
    // What lies on top comes first, so that the ground beneath it is never shaded.
    models::Shape ground = DrawStreets(ways.streets) + DrawFootpaths(ways.footpaths);
    for (const Ferry& ferry : ways.ferries) ground += DrawLanding(ferry.from) + DrawLanding(ferry.to);
    for (const Plan::Patch& patch : plan.patches) ground += DrawPatch(patch);
    for (const Plan::Land& land : plan.lands) ground += DrawLand(land);

    // The ground is drawn in map coordinates, so its object has to stay at the origin.
    Data terrain = Use("Terrain", "Terrain", Point(0));
    terrain["ground"] = files.AddMesh("ground", ground);
    // Centred on the camera's box and sized by Reach, so the sea grows along with the city.
    terrain["sea"] = files.AddMesh("sea", DrawSea(Area::Around(box.Middle(), 4 * Reach())));
    if (!plan.ferries.empty()) terrain["water"] = "materials/foaming_sea";
    return terrain;
  }

  Data Props() const {
    // Begins as an array so that a city without scenery still gets an empty list instead of null.
    Data squares = Data::array();
    for (const auto& [square, shape] : scenery.Squares())
      squares.push_back(
          files.AddObject(fmt::format("scenery_{}_{}", square.first, square.second), shape, "scenery"));
    return Group("Scenery", squares);
  }

  /// Each is switched on by the building nearest to it.
  Data Lamps() const {
    Data lamps = Data::array();
    for (const Point place : scenery.Lamps()) {
      // Measured to the door and not to the middle of the lot. The plan needs at least one lot
      // here, as the minimum of an empty range is undefined.
      const Lot* nearest =
          std::ranges::min(plan.Lots(), {}, [&](const Lot* lot) { return distance(lot->Door(), place); });
      // The size is read before the lamp is added, so numbering starts at Lamp0.
      lamps.push_back(Use("StreetLamp", fmt::format("Lamp{}", lamps.size()), place));
      lamps.back()["building"] = Selector(*nearest);
    }
    return Group("Lamps", lamps);
  }

  Data Factory() const {
    Data factory = Use("Factory", "Factory", plan.factory.middle);
    // The factory is shown in its last stage only, unlike the buildings, which carry a mesh for
    // each stage.
    factory["mesh"] = files.AddMesh("factory", plan.factory.model.stages.back().shape);
    factory["children"] = BakeMovingPieces(
        plan.factory, {{"layer", "Effect"}, {"MeshRenderer", {{"block", {{"_LightFactor", 1}}}}}}, files);
    return factory;
  }

  /// For each block, the corners of the ground that it needs the camera to reach.
  Data Boundary() const {
    Data boundary{{"name", "Boundary"}, {"CameraBoundary", Data::object()}};
    for (const Plan::Block& block : plan.blocks) {
      Line middles;
      for (const Lot& lot : block.lots) middles.push_back(lot.middle);
      Data outline{{"name", "Outline" + block.name}};
      // The outline of the block named Special is written without a block entry.
      if (block.name != "Special") outline["Boundary"]["block"] = block.name;
      for (const Point corner : HullOf(middles).corners) {
        // The children do not exist before the first corner, and a null value has size 0, so the
        // names run Point0, Point1 and on. The points list refers to the children by these names.
        const std::string name = fmt::format("Point{}", outline["children"].size());
        outline["children"].push_back({{"name", name}, {"position", ToData(Raised(corner, 0))}});
        outline["Boundary"]["points"].push_back(name);
      }
      boundary["children"].push_back(outline);
    }
    return boundary;
  }

  Data Block(const Plan::Block& block) const {
    // Growing the area from the first lot means that a block must have at least one.
    Area area = block.lots.front().Ground();
    Data buildings = Data::array();
    Data fog = Data::array();
    for (const Lot& lot : block.lots) {
      area = area.Including(lot.Ground());
      // Buildings are added in the order of the lots, which is also the order Selector counts in.
      // The fog group follows after them, so it does not shift their positions.
      buildings.push_back(Building(lot));
      fog.push_back(Use("FogPatch", "Over" + lot.name, lot.middle));
    }
    buildings.push_back(Group("Fog", fog));
    return {{"use", "templates/city/Block"},
            {"name", "Block" + block.name},
            {"data", Asset(block.name)},
            {"center", ToData(Raised(area.Middle(), 0))},
            {"size", ToData(Raised(area.Size(), 1))},
            {"children", buildings}};
  }

  Data Building(const Lot& lot) const {
    Data building = Use("Building", lot.name, lot.middle);
    building["data"] = Asset(lot.name);
    // Throws if the graph has no entrance for this lot, and the stage lookup below throws if the
    // model has fewer stages than StageCount.
    building["node"] = graph.entrances.at(lot.name);
    building["lot"] = lot.model.lot;
    for (int stage = 0; stage < models::StageCount; ++stage) {
      const auto& [shape, height] = lot.model.stages.at(stage);
      building[fmt::format("mesh{}", stage)] = files.AddMesh(fmt::format("{}_{}", lot.name, stage), shape);
      building[fmt::format("height{}", stage)] = ToData(height);
    }
    building["children"] =
        BakeMovingPieces(lot, {{"layer", "Effect"}, {"BuildingDecorate", Data::object()}}, files);
    // Children are placed relative to their building, so the lot's middle is taken off. A door at
    // (10, 4) on a lot centred at (10, 7), facing (0, -1), puts the glow at (0, -3.5).
    building["children"].push_back(
        Use("DoorGlow", "DoorGlow", lot.Door() - lot.middle + lot.Outwards() * 0.5));
    return building;
  }

  // The plan is held by reference and must outlive the baker. Members are initialised in the order
  // declared here, and the graph needs the ways, while the scenery needs both the ways and the
  // box, so keep this order.
  const Plan& plan;
  MapFiles files;
  Ways ways;
  WalkingGraph graph;
  Area box;
  Scenery scenery;
};

}  // namespace

MapFiles LayOutCityMap(const Plan& plan, const std::filesystem::path& folder) {
  return MapBaker(plan, folder).Bake();
}

}  // namespace tools::plans
