/*
 * Turns the loose pieces of a building into nested data objects with the components that move
 * them. BakeMovingPieces feeds the pieces to an Assembly in the model's order, and that order
 * matters: a cabin or minute hand attaches to whatever was mounted last, so it has to follow its
 * wheel or hour hand. Carriages and lights gather in two groups instead, which Finish appends
 * behind the mounts.
 */
#include "tools/plans/MovingPieces.h"

#include <nlohmann/json.hpp>

namespace tools::plans {
namespace {

using models::Piece;
using Role = Piece::Role;

/// Gathers pieces under the components that move them.
class Assembly {
public:
  Assembly(const Lot& lot, const Data& look, const MapFiles& files) : lot(lot), look(look), files(files) {}

  void Add(const Piece& piece) {
    const std::string name = lot.name + "_piece" + std::to_string(count++);
    Data object = files.AddObject(name, piece.shape, piece.role == Role::Led ? "led" : "building");
    // A merge patch overwrites equal keys, nested ones too, so `look` wins over the material set
    // above. Lights keep theirs.
    if (piece.role != Role::Led) object.merge_patch(look);
    switch (piece.role) {
      case Role::Carousel:
        return Mount(piece, object, {{"MerryGoRound", {{"speed", 40}, {"merry_pistol", name}}}});
      case Role::Wheel: return Mount(piece, object, {{"Wheel", {{"speed", 14}, {"wheel", name}}}});
      case Role::Cabin: return Hang(piece, object);
      case Role::HourHand: return Mount(piece, object, {{"Clock", {{"shortHand", name}}}});
      case Role::MinuteHand: return AddMinuteHand(piece, object);
      case Role::Rotor:
        // The component sits on the piece itself here, so the mount carries just place and
        // heading.
        object["Rotator"] = {{"speed", 0.4}, {"rotary", {0, 0, 1}}};
        return Mount(piece, object, Data::object());
      case Role::Carriage: return Join(train, "Train", "cabins", piece, object);
      case Role::Led: return Join(lights, "LEDSystem", "leds", piece, object);
    }
  }

  // Call once, after the last Add. A group that no piece joined is still null and is left out.
  Data Finish() {
    if (!train.is_null()) {
      train["Train"]["speed"] = 1.8;
      for (const models::Vec3 point : lot.model.track) train["Train"]["pathCreator"].push_back(ToData(point));
      objects.push_back(train);
    }
    if (!lights.is_null()) {
      lights["LEDSystem"]["colors"] = {"#ffd95c", "#ff6fa5", "#6fe0ff"};
      objects.push_back(lights);
    }
    return objects;
  }

private:
  /// The mount takes the piece's place and heading, which leaves the piece free to turn.
  void Mount(const Piece& piece, const Data& object, Data mount) {
    // `count` has already moved on, so "_piece0" sits under "Mount1".
    mount["name"] = "Mount" + std::to_string(count);
    mount["position"] = ToData(piece.position);
    mount["rotation"] = {0, piece.yaw, 0};
    mount["children"].push_back(object);
    objects.push_back(mount);
    // Keeps an address, so the pieces must stay in place until the last Add.
    mounted = &piece;
  }

  // Measures the offset along the mount's own axes, which undoes its yaw. At yaw 90 `right` is (0,
  // -1), so an offset of 1 along x becomes 1 along z.
  Data FromMount(const Piece& piece) const {
    const models::Vec3 offset = piece.position - mounted->position;
    const models::Vec2 right = models::Polar(1, -mounted->yaw);
    return ToData(
        {offset.x * right.x + offset.z * right.y, offset.y, offset.z * right.x - offset.x * right.y});
  }

  // The cabin becomes a child of the wheel, the first child of its mount, and so travels round
  // with it. The opposite yaw cancels the mount's heading.
  void Hang(const Piece& piece, Data object) {
    object["position"] = FromMount(piece);
    object["rotation"] = {0, -mounted->yaw, 0};
    objects.back()["Wheel"]["cabins"].push_back(object["name"]);
    objects.back()["children"][0]["children"].push_back(object);
  }

  // Goes beside the hour hand, not under it, so that the turning of one does not carry the other
  // along.
  void AddMinuteHand(const Piece& piece, Data object) {
    object["position"] = FromMount(piece);
    objects.back()["Clock"]["longHand"] = object["name"];
    objects.back()["children"].push_back(object);
  }

  // `group` starts as null and becomes an object with the first key written to it.
  static void Join(Data& group, const char* component, const char* list, const Piece& piece, Data object) {
    object["position"] = ToData(piece.position);
    group["name"] = component;
    group[component][list].push_back(object["name"]);
    group["children"].push_back(object);
  }

  const Lot& lot;
  const Data& look;
  const MapFiles& files;
  int count = 0;
  const Piece* mounted = nullptr;
  Data objects = Data::array();
  Data train;
  Data lights;
};

}  // namespace

Data BakeMovingPieces(const Lot& lot, const Data& look, const MapFiles& files) {
  Assembly assembly(lot, look, files);
  for (const Piece& piece : lot.model.pieces) assembly.Add(piece);
  return assembly.Finish();
}

}  // namespace tools::plans
