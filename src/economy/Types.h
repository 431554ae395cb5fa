/*
 * Declares the call that registers the economy's classes for reflection.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterEconomyTypes(engine::Registry& types);
