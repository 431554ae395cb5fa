#pragma once

namespace engine {
class Registry;
}

/// Registers the screens and their widgets.
void RegisterUiTypes(engine::Registry& types);
