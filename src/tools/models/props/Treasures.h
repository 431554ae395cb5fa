#pragma once

#include "tools/models/shapes/Primitives.h"

namespace tools::models {

/// The emblem of the town: a shining bulb, 1 high.
Shape BulbEmblem();

// A monument is a base on which the statue gives way to the throne when the king comes.
inline constexpr double MonumentHeight = 0.9;  ///< Of the base: the statue and the throne stand there.
inline constexpr double SeatHeight = 0.6;      ///< Above the foot of the throne.
Shape MonumentBase(bool premium);
Shape MonumentStatue(bool premium);
Shape Throne(bool premium);
/// A multiplier, such as "X2", on a plinth.
Shape Trophy(std::string_view text, Paint metal);

// What the player taps or is paid in. All but the gift box are centred on the origin and face the front.
Shape GiftBox();
Shape Coin();
Shape Cash();
Shape Diamond();
Shape Fairy(bool witch);
/// The right wing, hinged at the origin.
Shape FairyWing(bool witch);

}  // namespace tools::models
