#pragma once

#include "tools/models/shapes/Primitives.h"

// They face +z. A boat's waterline is y = 0.
namespace tools::models {

Shape Car(Paint paint);
Shape Taxi();
Shape Van(Paint paint);
Shape Bus();
Shape Tractor();
Shape Locomotive();
Shape Wagon(Paint paint);

Shape RowingBoat(Paint paint);
Shape SailingBoat(Paint hull, Paint sail);
Shape FishingBoat();
Shape Yacht();
/// What a walker crosses the water in; it stands amidships, 0.3 above the waterline.
Shape Ship();

}  // namespace tools::models
