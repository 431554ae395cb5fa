#pragma once

#include "engine/scene/Component.h"

/// Does nothing; a scene that names it still loads.
class LocaleListener : public engine::Component {};
