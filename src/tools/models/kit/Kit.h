#pragma once

// Everything that a family of buildings is drawn with.
#include "tools/models/kit/Fittings.h"
#include "tools/models/kit/Garden.h"
#include "tools/models/kit/Mass.h"
#include "tools/models/kit/Roofs.h"
#include "tools/models/kit/Site.h"
