/*
 * Builds a hotel of three to five storeys in one of three styles. Hotel sizes the block and adds
 * what the styles share: walls, side glazing, entrance canopy, carpet and palms. The style
 * function gets the same block and returns only its own windows, roof and trimmings, placed
 * relative to that block. All three put up RoofSign, whose stars count the stage.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

Shape RoofSign(const Site& site, Paint neon) {
  const Shape star = Cutout(StarOutline(0.2), Gold.Shade(1.2).Glowing());
  // The legs are as tall as the board is lifted, 0.25. The stars number 3, 4 or 5, and at 0.44
  // apart even five span only 1.76 between centres, within the board's 2.4.
  return Box(2.4, 0.72, 0.1, Navy.Shade(0.8)).Up(0.25) +
         site.Sign("HOTEL", 0.52, neon.Shade(1.45).Glowing()).At(0, 0.35, -0.07) +
         Box(0.08, 0.25, 0.08, Iron).Row(2, {1.8, 0, 0}) + star.Row(site.stage + 3, {0.44, 0, 0}).Up(1.22);
}

/// White decks all the way round, like a liner's, and a pool on top.
Shape Liner(const Site& site, const Mass& block) {
  Shape hotel = block.Windows(Glazing(0.6, 0.62, site.scheme.roof).Up(0.1), 1, 0.95) +
                block.OnTop(FlatRoof(block.Plan(), White, Sand) + SwimmingPool(1.7, 0.9).At(0.3, 0.04, -0.4) +
                            Parasol(site.scheme.accent).At(-1.2, 0, -0.5));
  // Marks the floor lines between storeys: after one and two storeys on a block of three. The
  // block is 0.1 taller than its storeys, so without the 0.5 taken off there would be another deck
  // at the roof line.
  for (double y = Storey; y < block.height - 0.5; y += Storey) hotel += block.Band(y, 0.26, 0.2, White);
  return hotel + block.OnTop(RoofSign(site, site.scheme.accent), 0, 1);
}

/// Striped blinds, and a turret on the corner.
Shape Palace(const Site& site, const Mass& block) {
  const Scheme& scheme = site.scheme;
  const Shape window =
      Proud(Panel(0.44, 0.62, Amber)) + Taper({0.58, 0.44}, {0.58, 0}, 0.2, scheme.accent).Up(0.56);
  // The hip roof stops at a flat top 1 smaller each way, 2.6 by 1.7, at height 0.7. The sign is
  // lifted by the same 0.7 and its board of 2.4 fits on that flat.
  Shape hotel =
      block.Windows(window, 1, 0.85) + block.Quoins(0.14, scheme.trim) +
      block.OnTop(HipRoof(block.Plan(), 0.7, scheme.roof, block.Plan() - 1.0) + RoofSign(site, Gold).Up(0.7));
  if (site.stage > 0)
    hotel +=
        Turret(0.5, block.height + 0.4, scheme).At(block.foot + Vec3(-block.width / 2, 0, -block.depth / 2));
  return hotel;
}

/// Arcades, and a garden with palms on the roof.
Shape Riviera(const Site& site, const Mass& block) {
  const Scheme& scheme = site.scheme;
  Shape hotel = block.Windows(ArchedWindow(scheme.Sash(), 0.5, 0.75), 1, 0.85) +
                block.OnTop(FlatRoof(block.Plan(), scheme.roof, Grass) + RoofSign(site, Aqua).At(0.4, 0, -1) +
                            PalmTree().Scale(0.8).At(-1.2, 0, 0.6));
  for (double y = Storey * 2; y < block.height - 0.5; y += Storey)
    hotel += block.Band(y + 0.1, 0.08, 0.08, scheme.roof);
  if (site.stage > 0) hotel += block.OnTop(Cupola(0.65, scheme), 0.9, 0.6);
  return hotel;
}

}  // namespace

Shape Hotel(const Site& site) {
  const Scheme& scheme = site.scheme;
  const Mass block{{0.3, 0, 0.8}, 3.6, Storey * (3 + site.stage) + 0.1, 2.7};
  // Form(3) indexes this table, so a new style needs both the entry and a larger number there.
  constexpr Shape (*forms[])(const Site&, const Mass&) = {Liner, Palace, Riviera};
  // The carpet is 1.8 long and centred at -1.45, so it ends at -0.55, right at the front wall.
  Shape hotel = Plot(5, Sand) + block.Walls(scheme.wall) + forms[site.Form(3)](site, block) +
                block.Across(Glazing(0.6, 0.7, scheme.Sash(), 0, Candle), 0.2, 1.1) +
                Patch(0.8, 1.8, Red).At(0.3, 0, -1.45);
  hotel +=
      block.OnFront(GableRoof({1, 0.9}, 0.25, {White, White, scheme.accent, White, Gold}).At(0, 1.1, -0.55) +
                        Box(0.06, 1.1, 0.06, Gold).Row(2, {0.95, 0, 0}).At(0, 0, -1),
                    0, 0);
  hotel += PalmTree().Scale(0.85).At(1.85, 0, -1.7);
  if (site.stage == 0) return hotel + Parasol(scheme.accent).At(-1.3, 0, -1.6);
  hotel += SwimmingPool(1.4, 0.9).At(-1.3, 0, -1.65);
  return site.stage == 1 ? hotel
                         : hotel + PalmTree().At(-2.1, 0, 1.4) + Parasol(scheme.accent).At(-1.95, 0, -0.2);
}

}  // namespace tools::models
