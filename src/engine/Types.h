#pragma once

namespace engine {

class Registry;

/// Registers the engine's types, importers and frame systems. Once a process, before anything loads.
void RegisterEngineTypes(Registry& types);

}  // namespace engine
