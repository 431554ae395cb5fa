#pragma once

#include <vector>

class CityData;

/// Checks the cities' design data for what would break a save or leave the player stuck. Throws
/// engine::AssetError, naming the asset and the field.
void CheckDesignRules(const std::vector<CityData*>& cities);
