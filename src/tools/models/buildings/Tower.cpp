/*
 * Stacks a tower from a lobby, two or three body sections and a crown. One body function draws the
 * sections and one crown function finishes the top, both looked up in tables by the site's form,
 * while its stage adds the middle section and alters the crown. The running Mass links the parts:
 * it is replaced by the section above as the tower grows, so whatever stands on a section's roof
 * must be added before that step.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

/// A length of tower: narrow windows in darker upright channels.
Shape Shaft(const Mass& mass, const Scheme& scheme) {
  // Channels and windows share this spacing, which centres a 0.36 window in a 0.46 channel.
  constexpr double spacing = 0.72;
  return mass.Walls(scheme.wall) + mass.Across(Panel(0.46, mass.height - 0.3, scheme.roof), 0.1, spacing) +
         mass.Windows(Proud(Panel(0.36, 0.66, Amber)), 0, spacing) +
         mass.OnTop(FlatRoof(mass.Plan(), scheme.trim, scheme.roof.Shade(1.2)));
}

/// A length of tower with its corners cut, and a ledge at every storey.
Shape Octagon(const Mass& mass, const Scheme& scheme) {
  const double radius = mass.width * 0.54;
  // 0.924 is the cosine of 22.5 degrees, the distance from an octagon's middle to its flats when
  // its corners are at 1. A mass 3 wide has a radius of 1.62 and flats 1.5 out, level with a
  // square section's walls.
  const Shape windows = Glazing(radius * 0.46, 0.6, scheme.roof, 1).At(0, 0.3, -radius * 0.924).Around(8);
  Shape shaft = Lathe(8, scheme.wall, {{radius, 0}, {radius, mass.height}}).Grounded(0.86) +
                Lathe(8, scheme.trim, {{radius + 0.12, -0.16}, {radius + 0.12, 0}, {radius - 0.06, 0}})
                    .Up(mass.height) +
                Cylinder(radius - 0.05, 0.02, scheme.roof.Shade(1.2)).Up(mass.height);
  // Sections are whole storeys plus 0.1, and that surplus lets the strict comparison admit the
  // topmost row: two storeys get windows at 0 and at Storey.
  for (double y = 0; y + Storey < mass.height; y += Storey) shaft += windows.Up(y);
  return shaft.At(mass.foot);
}

/// A length of tower in stone and brick, with arched windows and a turret on each corner.
Shape Keep(const Mass& mass, const Scheme& scheme) {
  const Shape pier = Box(0.42, mass.height + 0.45, 0.42, scheme.annex) +
                     Taper({0.52, 0.52}, {0, 0}, 0.55, scheme.roof).Up(mass.height + 0.45);
  const Mass between{mass.foot, mass.width - 0.4, mass.height, mass.depth - 0.4};
  // The piers are turned about the origin before they move to the foot, and quarter turns land on
  // the corners only if the plan is square.
  return between.Walls(scheme.wall) + between.Windows(ArchedWindow(scheme.Sash(), 0.38, 0.7), 0, 0.72) +
         between.Band(mass.height - 0.1, 0.12, 0.1, scheme.roof.Shade(1.2)) +
         pier.At(mass.width / 2 - 0.15, 0, mass.depth / 2 - 0.15).Around(4).At(mass.foot);
}

Shape SunburstCrown(const Site& site, Vec2 plan) {
  Shape crown;
  double y = 0;
  for (int tier = 0; tier <= site.stage + 1; ++tier) {
    const double width = plan.x * (0.86 - tier * 0.19);
    const Mass step{{0, y, 0}, width, 0.55, width};
    crown += step.Walls(tier % 2 ? Gold : site.scheme.roof) +
             step.Across(Cutout({{-0.14, 0}, {0, 0.36}, {0.14, 0}}, Lamplight), 0.1, 0.36);
    y += step.height;
  }
  return crown + Antenna(0.6 + site.stage * 0.4).Up(y);
}

Shape PyramidCrown(const Site& site, Vec2 plan) {
  const double rise = 1.2 + site.stage * 0.5;
  const Shape pinnacle =
      Box(0.3, 0.5, 0.3, site.scheme.trim) + Taper({0.36, 0.36}, {0, 0}, 0.6, Gold).Up(0.5);
  return HipRoof(plan - 0.5, rise, site.scheme.roof).Up(0.2) +
         pinnacle.At(plan.x / 2, 0, plan.y / 2).Around(4) + Flag(0.9, site.scheme.accent).Up(rise + 0.1);
}

Shape DomeCrown(const Site& site, Vec2 plan) {
  Scheme scheme = site.scheme;
  if (site.stage == 2) scheme.roof = Gold;
  return Cupola(plan.x * 0.44, scheme);
}

Shape GlobeCrown(const Site& site, Vec2 plan) {
  const double radius = 0.5 + site.stage * 0.14;
  const Shape globe = Ball(radius, Sky.Glowing(), 8) + Torus(radius * 1.4, 0.12, Gold, 12).Roll(22);
  // The globe's lowest point is at 0.65 whatever its radius, sunk 0.05 into the plinth so that no
  // gap shows.
  return Taper(plan * 0.7, {0.4, 0.4}, 0.7, site.scheme.roof) + globe.Up(0.65 + radius);
}

}  // namespace

Shape Tower(const Site& site) {
  const Scheme& scheme = site.scheme;
  const Mass lobby{{0.15, 0, 0.25}, 3.9, 1.5, 3.9};
  Shape tower =
      Plot(5, Paving) + lobby.Walls(scheme.annex) +
      lobby.OnTop(FlatRoof(lobby.Plan(), scheme.trim, scheme.roof.Shade(1.2))) +
      lobby.OnFront(GrandDoor(Gold) + ArchedWindow(scheme.roof, 0.6, 0.9).Row(2, {2.5, 0, 0}).Up(0.25), 0,
                    0) +
      lobby.AcrossSide(ArchedWindow(scheme.roof, 0.6, 0.9), 0.25, 1.2) +
      Topiary().Row(2, {1.6, 0, 0}).At(0.15, 0, -2.05);

  constexpr Shape (*bodies[])(const Mass&, const Scheme&) = {Shaft, Octagon, Keep};
  const auto body = bodies[site.Form(3)];
  const int tall = site.Form(2);
  Mass mass = lobby.Above(Storey * (site.ByStage(2, 2, 3) + tall) + 0.1, 0.25);
  tower += body(mass, scheme);
  if (site.stage > 0) {
    if (body == Shaft) tower += mass.OnTop(Bush().At(1.45, 0, 1.45).Around(4));
    // A tall lower section takes its extra storey from this one, so the sum stays the same: at
    // stage 1 they have 2 and 2 storeys, or 3 and 1.
    mass = mass.Above(Storey * (2 - tall) + 0.1, 0.4);
    tower += body(mass, scheme) + lobby.OnTop(Flag(1.1, scheme.accent).Row(2, {3.8, 0, 0}), 0, -1.9);
  }
  mass = mass.Above(Storey + 0.1, site.stage > 0 ? 0.25 : 0.55);
  constexpr Shape (*crowns[])(const Site&, Vec2) = {SunburstCrown, PyramidCrown, DomeCrown, GlobeCrown};
  return tower + body(mass, scheme) +
         mass.OnTop(crowns[site.Form(4)](site, mass.Plan() * (body == Shaft ? 1 : 0.85)));
}

}  // namespace tools::models
