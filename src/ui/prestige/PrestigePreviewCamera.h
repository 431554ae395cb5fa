#pragma once

#include "engine/scene/Component.h"

/// Takes the city's picture for the prestige screen.
// Incomplete: it takes none.
class PrestigePreviewCamera : public engine::Component {};
