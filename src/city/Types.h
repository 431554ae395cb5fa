/*
 * Declares the registration of the city's classes, naming the registry without including it.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterCityTypes(engine::Registry& types);
