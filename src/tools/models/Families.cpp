#include "tools/models/Families.h"

namespace tools::models {

std::span<const Family> Families() {
  static const Family families[] = {
      {"cottage", 5, {0.6, -1.3}, Cottage},
      {"shop", 5, {0.35, -1.4}, Shop},
      {"apartments", 5, {0.3, -1.5}, Apartments},
      {"tower", 5, {0.15, -2}, Tower},
      {"harbour_house", 5, {0.2, -1.4}, HarbourHouse},
      {"beach_house", 5, {0.8, -2.2}, BeachHouse},
      {"warehouse", 5, {0.5, -1.2}, Warehouse},
      {"hotel", 5, {0.3, -1.2}, Hotel},
      {"modern_tower", 5, {0.15, -1.9}, ModernTower},
      {"lighthouse", 5, {0.6, -1.2}, Lighthouse},
      {"ferris_wheel", 7, {0, -3}, FerrisWheel, FerrisWheelPieces},
      {"carousel", 7, {0, -3}, Carousel, CarouselPieces},
      {"swings", 7, {0, -3}, Swings, SwingsPieces},
      {"train", 7, {0, -3.2}, Railway, RailwayPieces, RailwayTrack},
      {"town_hall", 7, {0, -2}, TownHall, TownHallPieces},
      {"library", 7, {0.2, -2.4}, Library},
      {"observatory", 7, {0.5, -2}, Observatory},
      {"barn", 7, {1, -1.2}, Barn},
      {"windmill", 7, {0.6, -1}, Windmill, WindmillPieces},
      {"farmhouse", 7, {1, -1}, Farmhouse},
      {"greenhouse", 7, {0.3, -1.2}, Greenhouse},
      {"cinema", 7, {0.3, -1.8}, Cinema, CinemaPieces},
      {"mall", 7, {0.3, -1.8}, Mall},
      {"stadium", 7, {0, -3.1}, Stadium},
      {"sky_building", 7, {0, -2.4}, SkyBuilding, SkyBuildingPieces},
      {"haunted_house", 7, {0.6, -1.3}, HauntedHouse, HauntedHousePieces},
      {"pumpkin_house", 7, {0.5, -1.8}, PumpkinHouse},
      {"factory", 7, {0, -2.2}, Factory, FactoryPieces},
  };
  return families;
}

}  // namespace tools::models
