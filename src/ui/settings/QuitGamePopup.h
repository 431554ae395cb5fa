#pragma once

#include "core/popups/Popup.h"

/// Asks whether to quit.
// Incomplete: it shows nothing, and is not registered.
class QuitGamePopup : public Popup {};
