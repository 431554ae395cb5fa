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

}  // namespace tools::models
