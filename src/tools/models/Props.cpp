#include "tools/models/Props.h"

#include <algorithm>
#include <stdexcept>

#include "tools/models/kit/Kit.h"
#include "tools/models/props/Scenery.h"
#include "tools/models/props/Treasures.h"
#include "tools/models/props/Vehicles.h"

namespace tools::models {
namespace {

struct Prop {
  std::string_view name;
  Shape (*draw)();
};

/// Lets the table below name a drawing together with its arguments.
template <auto Draw, auto... Arguments>
Shape With() {
  return Draw(Arguments...);
}

constexpr Prop Props[] = {
    {"tree", With<RoundTree, Leaf>},
    {"blossom_tree", With<RoundTree, Rose>},
    {"autumn_tree", With<RoundTree, Orange>},
    {"fruit_tree", FruitTree},
    {"pine", With<PineTree, Pine>},
    {"poplar", With<Poplar, Leaf>},
    {"palm", PalmTree},
    {"dead_tree", DeadTree},
    {"bush", With<Bush, Leaf>},
    {"rose_bush", With<Bush, Rose>},
    {"topiary", Topiary},
    {"hedge", [] { return Hedge(2); }},
    {"flower_bed", [] { return FlowerBed(2); }},
    {"fence", [] { return PicketFence(2); }},
    {"rail_fence", [] { return RailFence(2); }},
    {"pond", [] { return Pond(1.2, Water); }},
    {"fountain", Fountain},
    {"rock", [] { return Rock(1); }},
    {"rocks", [] { return Rock(1.7) + Rock(1).Turn(50).At(0.9, 0, -0.5) + Rock(0.6).At(-0.7, 0, -0.7); }},
    {"plot", BuildingPlot},
    {"lawn", [] { return Tile(1, 1, Grass); }},
    {"hay_bale", HayBale},

    {"street_lamp", StreetLamp},
    {"lamp_post", LampPost},
    {"lamp_lantern", LampLantern},
    {"bench", Bench},
    {"parasol", With<Parasol, Red>},
    {"hydrant", Hydrant},
    {"post_box", PostBox},
    {"phone_box", PhoneBox},
    {"traffic_light", TrafficLight},
    {"bus_stop", BusStop},
    {"market_stall", With<MarketStall, Red>},
    {"fish_stall", With<MarketStall, Blue>},
    {"bandstand", Bandstand},
    {"balloons", Balloons},
    {"hot_air_balloon", HotAirBalloon},
    {"flag", [] { return Flag(2.4, Red); }},

    {"red_car", With<Car, Red>},
    {"blue_car", With<Car, Blue>},
    {"mint_car", With<Car, Mint>},
    {"pink_car", With<Car, Pink>},
    {"taxi", Taxi},
    {"van", With<Van, Orange>},
    {"bus", Bus},
    {"tractor", Tractor},

    {"pier", Pier},
    {"bollard", Bollard},
    {"buoy", Buoy},
    {"crate", [] { return Crate(); }},
    {"barrel", Barrel},
    {"red_container", With<Container, Terracotta>},
    {"blue_container", With<Container, Blue>},
    {"crane", Crane},
    {"beach_hut", With<BeachHut, Coral>},
    {"rowing_boat", With<RowingBoat, Blue>},
    {"sailing_boat", With<SailingBoat, Navy, Coral>},
    {"dinghy", With<SailingBoat, Red, Gold>},
    {"fishing_boat", FishingBoat},
    {"yacht", Yacht},
    {"ship", Ship},

    {"cow", Cow},
    {"sheep", Sheep},
    {"duck", Duck},
    {"gull", Gull},
    {"jack_o_lantern", [] { return JackOLantern(0.35); }},
    {"gravestone", Gravestone},
    {"ghost", Ghost},
    {"snowman", Snowman},
    {"christmas_tree", ChristmasTree},

    {"monument_base", With<MonumentBase, false>},
    {"monument_statue", With<MonumentStatue, false>},
    {"monument_throne", With<Throne, false>},
    {"premium_monument_base", With<MonumentBase, true>},
    {"premium_monument_statue", With<MonumentStatue, true>},
    {"premium_monument_throne", With<Throne, true>},
    {"trophy_x2", [] { return Trophy("X2", Gold); }},
    {"trophy_x12", [] { return Trophy("X1.2", Steel); }},

    {"gift_box", GiftBox},
    {"coin", Coin},
    {"cash", Cash},
    {"diamond", Diamond},
    {"fairy", With<Fairy, false>},
    {"fairy_wing", With<FairyWing, false>},
    {"witch", With<Fairy, true>},
    {"witch_wing", With<FairyWing, true>},
};

}  // namespace

Shape MakeProp(std::string_view name) {
  const Prop* prop = std::ranges::find(Props, name, &Prop::name);
  if (prop == std::end(Props)) throw std::invalid_argument("No prop is called " + std::string(name));
  return prop->draw();
}

std::vector<std::string> PropNames() {
  std::vector<std::string> names;
  for (const Prop& prop : Props) names.emplace_back(prop.name);
  return names;
}

}  // namespace tools::models
