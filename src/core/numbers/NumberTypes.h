#pragma once

namespace engine {
class Registry;
}

/// Data files, bindings and replays read and write the secured numbers as plain ones.
void RegisterNumberTypes(engine::Registry& types);
