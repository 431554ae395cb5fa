#pragma once

#include "core/popups/Popup.h"

/// Asks whether the player likes the game. Its data is the level that was reached.
// Incomplete: it has no questions yet, and is not registered.
class LikeGamePopup : public Popup {};
