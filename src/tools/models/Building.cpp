#include "tools/models/Building.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Node.h"
#include "engine/format/Parse.h"
#include "tools/models/Families.h"

namespace tools::models {
namespace {

const Family& FindFamily(const std::string& name) {
  const auto found = std::ranges::find(Families(), name, &Family::name);
  if (found == Families().end()) throw std::invalid_argument("No family of buildings is called " + name);
  return *found;
}

/// 0 when the entry is missing.
template <class T>
T ReadAmount(const engine::Node& node, std::string_view key) {
  const engine::Node* entry = node.Find(key);
  if (!entry) return 0;
  const auto amount = engine::TryParse<T>(entry->Text());
  if (!amount || *amount < 0) entry->Fail("expected a number that is not negative");
  return *amount;
}

/// Fits what a family drew onto a lot. Facing west is a mirror image across x = z rather than a turn,
/// so that the two walls that were drawn stay the two that the camera sees.
struct Placement {
  Vec3 operator()(Vec3 point) const { return (west ? Vec3(point.z, point.y, point.x) : point) * scale; }
  Shape operator()(const Shape& shape) const { return west ? Mirrored(shape).Turn(90) : shape.Scale(scale); }
  Piece operator()(const Piece& piece) const {
    const Vec3 position = (*this)(piece.position);
    if (!west) return {piece.role, piece.shape.Scale(scale), position, piece.yaw};
    // These are never given a heading of their own.
    if (piece.role == Piece::Role::Cabin || piece.role == Piece::Role::Led)
      return {piece.role, (*this)(piece.shape), position};
    return {piece.role, Mirrored(piece.shape), position, 90 - piece.yaw};
  }
  Shape Mirrored(const Shape& shape) const { return shape.Scale(-scale, scale, scale); }

  double scale;
  bool west;
};

}  // namespace

Shape BuildingModel::Assembled(int stage) const {
  Shape whole = stages.at(stage).shape;
  for (const Piece& piece : pieces) whole += piece.shape.Turn(piece.yaw).At(piece.position);
  return whole;
}

Recipe Recipe::Read(const engine::Node& node) {
  Recipe recipe{node["family"].Text()};
  if (std::ranges::count(Families(), recipe.family, &Family::name) == 0) {
    node.Fail("no family of buildings is called " + recipe.family);
  }
  recipe.seed = ReadAmount<int>(node, "seed");
  recipe.lot = ReadAmount<double>(node, "lot");
  if (const engine::Node* facing = node.Find("facing")) {
    if (facing->Text() != "south" && facing->Text() != "west") facing->Fail("a building faces south or west");
    recipe.facing = facing->Text() == "west" ? Facing::West : Facing::South;
  }
  return recipe;
}

BuildingModel MakeBuilding(const Recipe& recipe) {
  const Family& family = FindFamily(recipe.family);
  BuildingModel model{.lot = recipe.lot > 0 ? recipe.lot : family.lot};
  const Placement place{model.lot / family.lot, recipe.facing == Facing::West};
  Site site{.seed = recipe.seed, .scheme = SchemeFor(recipe.seed), .mirrored = place.west};

  model.door = place(Vec3(family.door.x, 0, family.door.y));
  if (family.pieces) {
    for (const Piece& piece : family.pieces(site)) model.pieces.push_back(place(piece));
  }
  if (family.track) {
    for (Vec3 point : family.track()) model.track.push_back(place(point));
  }
  for (; site.stage < StageCount; ++site.stage) {
    model.stages[site.stage].shape = place(family.draw(site)).Trimmed();
    model.stages[site.stage].height = model.Assembled(site.stage).Extent().max.y;
  }
  return model;
}

std::vector<std::string> FamilyNames() {
  std::vector<std::string> names;
  for (const Family& family : Families()) names.emplace_back(family.name);
  return names;
}

}  // namespace tools::models
