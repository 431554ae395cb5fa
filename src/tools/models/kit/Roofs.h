#pragma once

#include "tools/models/kit/Site.h"

// Roofs and what stands on them. The origin is the middle of the top of the walls, whose size is `plan`.
namespace tools::models {

/// Its gable faces the front.
Shape GableRoof(Vec2 plan, double rise, const Scheme& scheme);
/// Its gable faces the side.
Shape SideGableRoof(Vec2 plan, double rise, const Scheme& scheme);
/// A barn's roof, steep below and shallow above; its gable faces the front.
Shape GambrelRoof(Vec2 plan, double rise, const Scheme& scheme);
/// Slopes on every side, up to a flat `top` (which may be a ridge or a point).
Shape HipRoof(Vec2 plan, double rise, Paint paint, Vec2 top = {0, 0});
/// A deck behind a parapet; things stand on it at `DeckHeight`.
Shape FlatRoof(Vec2 plan, Paint parapet, Paint deck);
inline constexpr double DeckHeight = 0.06;
/// A witch's hat with a golden tip.
Shape Spire(double radius, double height, Paint paint);
/// A dome on a drum with windows.
Shape Cupola(double radius, const Scheme& scheme);
/// A round tower, from the ground up, under a spire.
Shape Turret(double radius, double height, const Scheme& scheme, Paint glass = Amber);

/// Faces the front; sink its back into the roof.
Shape Dormer(const Scheme& scheme);
Shape Chimney(double height, Paint paint = Brick);
Shape WaterTank();
Shape AirVent();
Shape SolarPanel();
/// A mast with a red light.
Shape Antenna(double height);
Shape Flag(double height, Paint paint);
Shape Helipad(double radius);

}  // namespace tools::models
