#pragma once

#include "tools/models/shapes/Primitives.h"

namespace tools::models {

// In the street.
Shape Hydrant();
Shape PostBox();
Shape PhoneBox();
Shape TrafficLight();
Shape BusStop();
Shape MarketStall(Paint paint);
Shape Bandstand();
Shape Balloons();
Shape HotAirBalloon();

// By the water.
/// A length of jetty whose deck is y = 0.
Shape Pier();
Shape Bollard();
Shape Buoy();
Shape Container(Paint paint);
Shape Crane();
Shape BeachHut(Paint paint);

// Animals.
Shape Cow();
Shape Sheep();
Shape Duck();
Shape Gull();

// For the seasons.
Shape Gravestone();
Shape Ghost();
Shape Snowman();
Shape ChristmasTree();

}  // namespace tools::models
