/*
 * Reads a city's plan from text into a Plan and answers simple questions about its ground. Load
 * takes in the whole file, parses it into nodes and hands them to Read, which first takes the
 * required entries and then passes the items of the other sections to ReadItem by section name.
 * The small readers check a node before using it and report a bad one through its own Fail, which
 * ties the message to a place in the plan.
 */
#include "tools/plans/Plan.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/format/Parse.h"
#include "tools/plans/Scenery.h"

namespace tools::plans {
namespace {

using engine::Node;

// Callers rely on this check when they index the result: after asking for 4 entries they may use 0
// to 3 freely, but must test the size before going further.
const std::vector<Node>& Items(const Node& list, std::size_t atLeast) {
  if (!list.IsList() || list.items.size() < atLeast)
    list.Fail("expected a list of at least " + std::to_string(atLeast));
  return list.items;
}

double ReadNumber(const Node& node) {
  const auto number = engine::TryParse<double>(node.Text());
  // A double can also hold infinity or NaN, which would spoil all geometry built on it, so those
  // are refused too.
  if (!number || !std::isfinite(*number)) node.Fail("expected a number");
  return *number;
}

// The lower limit keeps loops that step by a spacing finite; at zero, the one in ReadRow would not
// end.
double ReadSpacing(const Node& node) {
  if (ReadNumber(node) < 0.1) node.Fail("expected a spacing of 0.1 or more");
  return ReadNumber(node);
}

// Braces evaluate from left to right, so the check in Items runs before `items[1]` is touched.
// Further entries are ignored, which lets ReadProps keep yaw and scale in the same list.
Point ReadPoint(const Node& node) { return {ReadNumber(Items(node, 2)[0]), ReadNumber(node.items[1])}; }

// Accepts two opposite corners in whichever order: (5, 1) and (2, 4) give (2, 1) to (5, 4).
Area ReadArea(const Node& from, const Node& to) {
  return {min(ReadPoint(from), ReadPoint(to)), max(ReadPoint(from), ReadPoint(to))};
}

Line ReadLine(const Node& node) {
  Line line;
  for (const Node& point : Items(node, 2)) line.push_back(ReadPoint(point));
  return line;
}

Way ReadWay(const Node& node) { return {ReadLine(node), node.Place()}; }

std::string ReadCity(const Node& node) {
  if (std::ranges::find(Plan::Cities, node.Text()) == Plan::Cities.end())
    node.Fail(fmt::format("there is no city called {}; a plan lays out {}", node.Text(),
                          fmt::join(Plan::Cities, " or ")));
  return node.Text();
}

// The position in `names` becomes the enum's value, so the names must stand in the order of the
// enumerators: "gravel" at 1 is Cover::Gravel.
template <class Enum>
Enum ReadChoice(const Node& node, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, node.Text());
  if (found == names.end()) node.Fail("there is no such thing as " + node.Text());
  return static_cast<Enum>(found - names.begin());
}

std::string PropName(const std::string& name, const Node& place) {
  if (!Scenery::Knows(name)) place.Fail("no prop is called " + name);
  return name;
}

Lot ReadLot(const Node& node) {
  const auto recipe = models::Recipe::Read(node);
  // The model is built while reading, because the lot's ground and door are worked out from it.
  return {node.key, ReadPoint(node["at"]), recipe.facing, MakeBuilding(recipe), node.Place()};
}

Plan::Land ReadLand(const Node& node) {
  const auto shore = ReadChoice<Plan::Shore>(node["shore"], {"beach", "quay"});
  const Polygon outline{ReadLine(node["outline"])};
  // Sums up twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1) gives 2, and -2 when
  // listed backwards. An outline of two points passes ReadLine but comes to 0, and is refused
  // here.
  double turning = 0;
  for (const auto& [from, to] : outline.Edges()) turning += from.x * to.y - from.y * to.x;
  if (turning <= 0) {
    const Point first = outline.corners.front();
    node["outline"].Fail(fmt::format("the outline from ({}, {}) {}; land is outlined counter-clockwise",
                                     first.x, first.y, turning < 0 ? "runs clockwise" : "holds no ground"));
  }
  return {shore, shore == Plan::Shore::Beach ? outline.Rounded(6, 4) : outline.Rounded(1.5, 3)};
}

// The key names the prop, and each entry is a place: x, y, then optionally yaw and scale.
void ReadProps(const Node& node, Plan& plan) {
  for (const Node& place : Items(node, 1)) {
    Plan::Prop& prop = plan.props.emplace_back(Plan::Prop{PropName(node.key, node), ReadPoint(place)});
    if (place.items.size() > 2) prop.yaw = ReadNumber(place.items[2]);
    if (place.items.size() > 3) prop.scale = ReadNumber(place.items[3]);
  }
}

void ReadRow(const Node& node, Plan& plan) {
  const std::vector<Node>& row = Items(node, 4);
  const Segment line{ReadPoint(row[1]), ReadPoint(row[2])};
  // Yaw runs against the plan's angles, hence the minus: a row towards positive y gets -90.
  const double yaw = glm::degrees(std::atan2(-line.Direction().y, line.Direction().x));
  const double spacing = ReadSpacing(row[3]);
  // Both ends get a prop when the spacing fits: a length of 6 at spacing 2 gives props at 0, 2, 4
  // and 6. The extra 0.01 saves the last one from rounding.
  for (int i = 0; i * spacing <= line.Length() + 0.01; ++i)
    plan.props.push_back({PropName(row[0].Text(), node), line.At(i * spacing), yaw});
}

Plan::Patch ReadPatch(const Node& node) {
  const std::vector<Node>& patch = Items(node, 3);
  return {ReadChoice<Plan::Cover>(patch[0],
                                  {"paving", "gravel", "meadow", "wheat", "cabbages", "lavender", "heath"}),
          ReadArea(patch[1], patch[2])};
}

Plan::Grove ReadGrove(const Node& node) {
  const std::vector<Node>& entry = Items(node, 4);
  Plan::Grove grove{ReadArea(entry[0], entry[1]), ReadSpacing(entry[2]), {}};
  // Passes the name's own node, so that an error points at that entry rather than at the whole
  // grove.
  for (const Node& name : Items(entry[3], 1)) grove.props.push_back(PropName(name.Text(), name));
  if (entry.size() > 4) grove.scale = ReadNumber(entry[4]);
  return grove;
}

/// Reads one item of the section called `section`; false when there is no such section.
bool ReadItem(const std::string& section, const Node& item, Plan& plan) {
  if (section == "land")
    plan.lands.push_back(ReadLand(item));
  else if (section == "streets")
    plan.streets.push_back(ReadWay(item));
  else if (section == "footpaths")
    plan.footpaths.push_back(ReadWay(item));
  else if (section == "ferries")
    plan.ferries.push_back(ReadWay(item));
  else if (section == "patches")
    plan.patches.push_back(ReadPatch(item));
  else if (section == "props")
    ReadProps(item, plan);
  else if (section == "rows")
    ReadRow(item, plan);
  else if (section == "groves")
    plan.groves.push_back(ReadGrove(item));
  else if (section == "objects")
    plan.objects.push_back(item);
  else
    return false;
  return true;
}

}  // namespace

// The border counts as inside. A negative margin shrinks the area.
bool Area::Contains(Point point, double margin) const {
  return point.x >= min.x - margin && point.x <= max.x + margin && point.y >= min.y - margin &&
         point.y <= max.y + margin;
}

Area Area::Including(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

Plan Plan::Read(const Node& file) {
  Plan plan;
  plan.city = ReadCity(file["city"]);
  plan.start = ReadPoint(file["start"]);
  plan.monument = ReadPoint(file["monument"]);
  plan.factory = ReadLot(file["factory"]);
  for (const Node& entry : file["blocks"].items) {
    if (entry.items.empty()) entry.Fail("a block needs buildings");
    // The reference holds because no other block is added until this one has its lots.
    Block& block = plan.blocks.emplace_back(Block{entry.key, {}});
    for (const Node& lot : entry.items) block.lots.push_back(ReadLot(lot));
  }
  if (plan.blocks.empty()) file["blocks"].Fail("a city needs blocks");

  // Leaves out what was read above, since ReadItem knows none of those names.
  const Node sections = file.Without({"city", "start", "monument", "factory", "blocks"});
  for (const Node& section : sections.items) {
    for (const Node& item : section.items) {
      if (!ReadItem(section.key, item, plan)) section.Fail("a plan has no " + section.key);
    }
  }
  return plan;
}

Plan Plan::Load(const std::filesystem::path& file) {
  const auto fail = [&](const std::string& why) {
    throw engine::AssetError("Cannot read " + file.string() + (why.empty() ? "" : ": " + why));
  };
  // Checked first because on some systems a folder opens like a file and fails only when read. The
  // error code keeps a missing file from throwing here, so that opening it gives the reason.
  if (std::error_code error; std::filesystem::is_directory(file, error)) fail("it is a folder");
  // Cleared so that an older error is not reported as the reason. If opening sets none, the
  // message goes without one.
  errno = 0;
  std::ifstream stream(file);
  if (!stream) fail(errno ? std::generic_category().message(errno) : "");
  std::string text;
  try {
    // Reading can fail by an exception as well as by setting the bad bit, so both are turned into
    // the same error.
    text.assign(std::istreambuf_iterator<char>(stream), {});
  } catch (const std::exception&) {
    fail("");
  }
  if (stream.bad()) fail("");
  return Read(Node::Parse(text, file.string()));
}

// The pointers lead into `blocks` and hold as long as the plan lives and its blocks and lots are
// not added to or moved.
std::vector<const Lot*> Plan::Lots() const {
  std::vector<const Lot*> all;
  for (const Block& block : blocks) {
    for (const Lot& lot : block.lots) all.push_back(&lot);
  }
  return all;
}

// Where lands overlap, the first in the list wins. The pointer leads into `lands`.
const Plan::Land* Plan::LandAt(Point point) const {
  const auto found =
      std::ranges::find_if(lands, [&](const Land& land) { return land.outline.Contains(point); });
  return found == lands.end() ? nullptr : &*found;
}

}  // namespace tools::plans
