#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/storage/formats/SaveNode.h"

/// What a save says, as a number, so that two saves can be told apart without their bytes: a secured number
/// counts by its value and not by its mask, which is new at every save, and neither the fields marked as a
/// `SaveStamp` nor the entries of the top dictionary that are named in `leftOut` count at all.
std::uint64_t SaveMeaning(const SaveNode& save, const std::set<std::string, std::less<>>& leftOut = {});
