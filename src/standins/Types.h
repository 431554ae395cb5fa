#pragma once

namespace engine {
class Registry;
}

namespace standins {

/// Registers the components with which the stand-ins draw.
void RegisterStandinTypes(engine::Registry& types);

}  // namespace standins
