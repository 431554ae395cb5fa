#pragma once

namespace engine {
class Registry;
}

/// The makers' aids, none of which the game's own scenes use.
void RegisterUtilityTypes(engine::Registry& types);
