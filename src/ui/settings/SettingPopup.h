#pragma once

#include "core/popups/Popup.h"

/// The player's settings.
// Incomplete: it shows nothing, and is not registered.
class SettingPopup : public Popup {};
