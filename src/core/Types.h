#pragma once

namespace engine {
class Registry;
}

/// Registers the types of the core services, after the engine's.
void RegisterCoreTypes(engine::Registry& types);
