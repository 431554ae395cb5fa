#pragma once

namespace app {

/// Fills the registry with every type of the engine and the game. Later calls do nothing.
void RegisterTypes();

}  // namespace app
