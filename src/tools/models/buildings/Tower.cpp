#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

/// A length of tower: narrow windows in darker upright channels.
Shape Shaft(const Mass& mass, const Scheme& scheme) {
  constexpr double spacing = 0.72;
  return mass.Walls(scheme.wall) +
         mass.Across(Panel(0.46, mass.height - 0.3, scheme.roof.Mix(scheme.wall, 0.3)), 0.1, spacing) +
         mass.Windows(Proud(Panel(0.36, 0.66, Amber)), 0, spacing) +
         mass.OnTop(FlatRoof(mass.Plan(), scheme.trim, scheme.roof.Shade(1.2)));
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

  const int tall = site.Form(3) == 1;
  Mass mass = lobby.Above(Storey * (site.ByStage(2, 2, 3) + tall) + 0.1, 0.25);
  tower += Shaft(mass, scheme);
  if (site.stage > 0) {
    tower += mass.OnTop(Bush().At(1.45, 0, 1.45).Around(4));
    mass = mass.Above(Storey * (2 - tall) + 0.1, 0.4);
    tower += Shaft(mass, scheme) + lobby.OnTop(Flag(1.1, scheme.accent).Row(2, {3.8, 0, 0}), 0, -1.9);
  }
  mass = mass.Above(Storey + 0.1, site.stage > 0 ? 0.25 : 0.55);
  constexpr Shape (*crowns[])(const Site&, Vec2) = {SunburstCrown, PyramidCrown, DomeCrown, GlobeCrown};
  return tower + Shaft(mass, scheme) + mass.OnTop(crowns[site.Form(4)](site, mass.Plan()));
}

}  // namespace tools::models
