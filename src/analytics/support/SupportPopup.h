#pragma once

#include "core/popups/Popup.h"

/// Writes to the game's makers.
// Incomplete: it shows nothing, and is not registered.
class SupportPopup : public Popup {};
