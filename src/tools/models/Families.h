#pragma once

#include <span>

#include "tools/models/kit/Site.h"

namespace tools::models {

std::span<const Family> Families();

// The ordinary buildings, each in several forms.
Shape Cottage(const Site& site);
Shape Shop(const Site& site);
Shape Apartments(const Site& site);
Shape Tower(const Site& site);
Shape HarbourHouse(const Site& site);
Shape BeachHouse(const Site& site);
Shape Warehouse(const Site& site);
Shape Hotel(const Site& site);
Shape ModernTower(const Site& site);

// The park.
Shape FerrisWheel(const Site& site);
std::vector<Piece> FerrisWheelPieces(const Site& site);
Shape Carousel(const Site& site);
std::vector<Piece> CarouselPieces(const Site& site);
Shape Swings(const Site& site);
std::vector<Piece> SwingsPieces(const Site& site);
Shape Railway(const Site& site);
std::vector<Piece> RailwayPieces(const Site& site);
std::vector<Vec3> RailwayTrack();

// The town square.
Shape TownHall(const Site& site);
std::vector<Piece> TownHallPieces(const Site& site);
Shape Library(const Site& site);
Shape Observatory(const Site& site);

// The farm and the shore.
Shape Barn(const Site& site);
Shape Windmill(const Site& site);
std::vector<Piece> WindmillPieces(const Site& site);
Shape Farmhouse(const Site& site);
Shape Greenhouse(const Site& site);
Shape Lighthouse(const Site& site);

// What tickets and candies buy.
Shape Cinema(const Site& site);
std::vector<Piece> CinemaPieces(const Site& site);
Shape Mall(const Site& site);
Shape Stadium(const Site& site);
Shape SkyBuilding(const Site& site);
std::vector<Piece> SkyBuildingPieces(const Site& site);
Shape HauntedHouse(const Site& site);
std::vector<Piece> HauntedHousePieces(const Site& site);
Shape PumpkinHouse(const Site& site);

Shape Factory(const Site& site);
std::vector<Piece> FactoryPieces(const Site& site);

}  // namespace tools::models
