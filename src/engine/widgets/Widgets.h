#pragma once

namespace engine {

class Registry;

/// Registers every widget and the sprite importer, and gives input and layout their places in the frame.
void RegisterWidgetTypes(Registry& types);

}  // namespace engine
