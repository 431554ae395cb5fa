#pragma once

#include <cstdint>

namespace tools::models {

/// How a face answers the light.
enum class Finish : std::uint8_t {
  Matte,   ///< Slate blue in the dark, its own colour when lit.
  Window,  ///< Black in the dark, shining when lit.
  Lamp,    ///< Dull in the dark, shining when lit.
  Bulb,    ///< Always shining, brightest in the middle.
  Water,
};

/// The colour a face has once it is lit, and its finish.
struct Paint {
  /// Darker below 1, lighter above it.
  Paint Shade(double factor) const;
  Paint Mix(Paint other, double share) const;
  int RedLevel() const { return rgb >> 16 & 0xFF; }
  int GreenLevel() const { return rgb >> 8 & 0xFF; }
  constexpr Paint Glowing() const { return {rgb, Finish::Lamp}; }
  bool operator==(const Paint&) const = default;

  std::uint32_t rgb = 0xFFFFFF;
  Finish finish = Finish::Matte;
};

// The town's palette. Walls:
inline constexpr Paint White{0xFBF5EA}, Cream{0xF3E2C0}, Butter{0xEFCB72}, Peach{0xF5B088}, Coral{0xEE8573},
    Rose{0xF0A0B4}, Lilac{0xB9A2E0}, Sky{0x8CC2EA}, Mint{0x92D6B4}, Sand{0xE0C194}, Brick{0xC96E58},
    Aqua{0x6CC7CC};
// Roofs:
inline constexpr Paint Terracotta{0xD9644A}, Berry{0xB5486A}, Teal{0x35929A}, Slate{0x6273A8}, Plum{0x7D58A0},
    Moss{0x559668}, Cocoa{0xA0664C}, Navy{0x4560A8};
// Accents:
inline constexpr Paint Red{0xE5484D}, Orange{0xF58F35}, Gold{0xF7C035}, Green{0x4DB86A}, Blue{0x3F8FE0},
    Pink{0xF573A8}, Violet{0x9463DE};
// Materials:
inline constexpr Paint Stone{0xC4BCC0}, Paving{0xC4B3AE}, Steel{0xAAB6CC}, Iron{0x464B6B}, Ink{0x26233A},
    Asphalt{0x7C7F9C}, Wood{0xC08F5E}, Soil{0x80573F}, Straw{0xEBC565}, Grass{0x72B868}, Leaf{0x55AB5E},
    Pine{0x368A66}, Water{0x5CC8EA, Finish::Water}, Glass{0x6FA9DB};
// Lights:
inline constexpr Paint Amber{0xFFDF70, Finish::Window}, Candle{0xFFEC9E, Finish::Window},
    Lamplight{0xFFF0B8, Finish::Lamp}, Pool{0x45B0DE, Finish::Lamp};

/// One of the fairground's colours; any index will do.
Paint Festive(int index);

}  // namespace tools::models
